// Greys out interface images, texts and sprites by giving them the shared grey material;
// setting a graphic's material back to none restores it.
#pragma once

#include <memory>
#include <queue>

#include "core/Component.h"

namespace platform {
class Image;
class Material;
class Shader;
class SpriteRenderer;
class Text;
}  // namespace platform

class ImageGrey {
  public:
    static void OnImageGrey(platform::Image* image);
    static void OnTextGrey(platform::Text* text);
    static void OnSpriteGrey(platform::SpriteRenderer* sprite);
    static void OnRendererGrey(platform::SpriteRenderer* renderer);
    static std::shared_ptr<platform::Material> GetMaterial();
    static std::shared_ptr<platform::Material> GetTextMaterial();
    static void SetMaterial(const std::shared_ptr<platform::Material>& material);

    static inline platform::Shader* ShaderGrey = nullptr;

  private:
    static void FindShader();
    static inline std::shared_ptr<platform::Material> _mat;
    static inline std::shared_ptr<platform::Material> _texMat;
    static inline std::queue<std::shared_ptr<platform::Material>> materialQueue;
};

// Shows the grey-out on its own object: grey while `ontest`, normal otherwise.
class testGrey : public platform::Component {
  public:
    bool ontest = false;
    bool isText = false;
    platform::Image* image = nullptr;
    platform::Text* text = nullptr;

    void Awake() override;
    void Update() override;
    void Deserialize(platform::FieldReader& fields) override;
};
