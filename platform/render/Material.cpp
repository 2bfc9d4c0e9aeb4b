/*
 * Looks up the fixed set of built-in shaders by name and teaches the resource system to build a
 * Material from a JSON file. The loader gives back null when the file can't be loaded or names an
 * unknown shader.
 */
#include "render/Material.h"

#include <nlohmann/json.hpp>

#include <array>

#include "core/Log.h"
#include "resources/FieldReader.h"
#include "resources/Resources.h"

namespace platform {

// The table lives until the program ends, so materials can share these pointers without owning
// them.
Shader* Shader::Find(std::string_view name) {
    static std::array<Shader, 5> builtIn{
        Shader("Sprites/Default", ShaderEffect::Normal), Shader("UI/Default", ShaderEffect::Normal),
        Shader("Sprites/ImageGrey", ShaderEffect::Grey), Shader("UI/Grey", ShaderEffect::Grey),
        Shader("UI/CircleHole", ShaderEffect::CircleHole)};
    for (auto& s : builtIn)
        if (s.name() == name) return &s;
    return nullptr;
}

void Material::RegisterLoader() {
    Resources::RegisterLoader<Material>([](std::string_view path) -> std::shared_ptr<Asset> {
        auto j = Resources::LoadJson(path);
        if (!j) return nullptr;
        // A missing shader entry falls back to the default, while an unknown name fails the load.
        std::string shaderName = j->value("shader", std::string("Sprites/Default"));
        Shader* shader = Shader::Find(shaderName);
        if (!shader) {
            Log::Error("material " + std::string(path) + ": unknown shader \"" + shaderName + "\"");
            return nullptr;
        }
        auto m = std::make_shared<Material>(shader);
        if (j->contains("color")) FieldConvert<Color>::From(j->at("color"), m->color);
        m->set_name(std::string(path));
        return m;
    });
}

}  // namespace platform
