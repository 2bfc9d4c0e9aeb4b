// Shaders are named looks the renderer knows ("Sprites/Default", "UI/Default", and
// "Sprites/ImageGrey", which draws a graphic in shades of grey); a material picks one.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/Math.h"
#include "resources/Asset.h"

namespace platform {

// Normal and Grey draw pictures; CircleHole fills the graphic with its colour except for a
// round hole at the material's "_Center" (x, y in the graphic's own units) of radius
// "_Slider".
enum class ShaderEffect { Normal, Grey, CircleHole };

class Shader {
  public:
    Shader(std::string name, ShaderEffect effect) : name_(std::move(name)), effect_(effect) {}
    const std::string& name() const { return name_; }
    ShaderEffect effect() const { return effect_; }
    // A built-in shader by name, or nothing.
    static Shader* Find(std::string_view name);

  private:
    std::string name_;
    ShaderEffect effect_;
};

class Material : public Asset {
  public:
    explicit Material(Shader* shader) : shader_(shader) {}
    Shader* shader() const { return shader_; }
    void set_shader(Shader* s) { shader_ = s; }
    Color color = Color::White();
    bool IsGrey() const { return shader_ && shader_->effect() == ShaderEffect::Grey; }
    ShaderEffect effect() const { return shader_ ? shader_->effect() : ShaderEffect::Normal; }

    // Named values the shader reads; an unset name reads as zero.
    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    float GetFloat(const std::string& name) const {
        auto it = floats_.find(name);
        return it == floats_.end() ? 0 : it->second;
    }
    void SetVector(const std::string& name, Vec4 v) { vectors_[name] = v; }
    Vec4 GetVector(const std::string& name) const {
        auto it = vectors_.find(name);
        return it == vectors_.end() ? Vec4{} : it->second;
    }

    // Material files: {"shader": "Sprites/ImageGrey", "color": "#FFFFFFFF"}.
    static void RegisterLoader();

  private:
    Shader* shader_;
    std::map<std::string, float> floats_;
    std::map<std::string, Vec4> vectors_;
};

}  // namespace platform
