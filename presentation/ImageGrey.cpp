/*
 * Puts one of two lazily made materials, both on the same grey shader, on the graphics passed in.
 * Images and sprites share one and texts share the other, so changing a property of either
 * material shows on everything that uses it. testGrey applies or clears them every frame.
 */
#include "presentation/ImageGrey.h"

#include "core/Log.h"
#include "render/Material.h"
#include "render/SpriteRenderer.h"
#include "resources/FieldReader.h"
#include "ui/Image.h"
#include "ui/Text.h"

using platform::Material;

// A failed search is not remembered: each later request for a material searches again, and logs
// again if the shader is still missing.
void ImageGrey::FindShader() {
    if (!ShaderGrey) ShaderGrey = platform::Shader::Find("Sprites/ImageGrey");
    if (!ShaderGrey) platform::Log::Error("the grey shader Sprites/ImageGrey is missing");
}

std::shared_ptr<Material> ImageGrey::GetMaterial() {
    FindShader();
    if (!_mat) _mat = std::make_shared<Material>(ShaderGrey);
    return _mat;
}

std::shared_ptr<Material> ImageGrey::GetTextMaterial() {
    FindShader();
    if (!_texMat) _texMat = std::make_shared<Material>(ShaderGrey);
    return _texMat;
}

void ImageGrey::SetMaterial(const std::shared_ptr<Material>& /*material*/) {}

void ImageGrey::OnImageGrey(platform::Image* image) {
    if (image) image->material = GetMaterial();
}

void ImageGrey::OnTextGrey(platform::Text* text) {
    if (text) text->material = GetTextMaterial();
}

void ImageGrey::OnSpriteGrey(platform::SpriteRenderer* sprite) {
    if (sprite) sprite->material = GetMaterial();
}

void ImageGrey::OnRendererGrey(platform::SpriteRenderer* renderer) {
    OnSpriteGrey(renderer);
}

void testGrey::Awake() {
    image = GetComponent<platform::Image>();
    text = GetComponent<platform::Text>();
}

void testGrey::Update() {
    if (ontest) {
        if (isText)
            ImageGrey::OnTextGrey(text);
        else
            ImageGrey::OnImageGrey(image);
        return;
    }
    // Clears both graphics whatever `isText` says now, since it may have been switched while the
    // grey was on.
    if (image) image->material.reset();
    if (text) text->material.reset();
}

void testGrey::Deserialize(platform::FieldReader& f) {
    f.Read("ontest", ontest);
    f.Read("isText", isText);
}
