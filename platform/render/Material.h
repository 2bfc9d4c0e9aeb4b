// Shaders are named looks the renderer knows ("Sprites/Default", "UI/Default", and
// "Sprites/ImageGrey", which draws a graphic in shades of grey); a material picks one.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/Math.h"
#include "resources/Asset.h"

namespace platform {

enum class ShaderEffect { Normal, Grey };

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

    // Material files: {"shader": "Sprites/ImageGrey", "color": "#FFFFFFFF"}.
    static void RegisterLoader();

  private:
    Shader* shader_;
};

}  // namespace platform
