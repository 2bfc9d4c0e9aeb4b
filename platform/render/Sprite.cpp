/*
 * Makes sprites from single pictures and from atlas folders, and registers the functions that do
 * so with Resources. A path with a colon is split into an atlas and a sprite name and searched for
 * among that folder's assets; a plain path loads a texture and wraps it whole. LoadAtlasFolder
 * reads the sheets first, since sprite entries refer to them by position. Sprites share ownership
 * of their texture, so a sheet lives at least as long as a sprite cut from it.
 */
#include "render/Sprite.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include "core/Log.h"
#include "resources/Resources.h"

using nlohmann::json;

namespace platform {

// A pixelsPerUnit of zero or less becomes 100, because size() divides by it; a sprite 200 pixels
// wide is then 2 units wide.
Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect pixelRect, Vec2 pivot, float pixelsPerUnit,
               SpriteBorder border)
    : texture_(std::move(texture)),
      rect_(pixelRect),
      pivot_(pivot),
      ppu_(pixelsPerUnit > 0 ? pixelsPerUnit : 100),
      border_(border) {}

// The texture must not be null. Its name is copied now, so a later renaming of the texture does
// not reach the sprite.
std::shared_ptr<Sprite> Sprite::WholeTexture(std::shared_ptr<Texture2D> texture,
                                             float pixelsPerUnit) {
    Rect r(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    auto s = std::make_shared<Sprite>(texture, r, Vec2{0.5f, 0.5f}, pixelsPerUnit);
    s->set_name(texture->name());
    return s;
}

// `ok` turns true only at the very end. After a sheet fails to load, the returned list can still
// hold the sheets before it, so callers must go by `ok` and not by whether the list is empty.
std::vector<std::shared_ptr<Asset>> LoadAtlasFolder(const std::string& path, bool& ok) {
    ok = false;
    std::vector<std::shared_ptr<Asset>> out;
    auto folder = Resources::ResolveFolder(path);
    if (!folder || !std::filesystem::exists(*folder / "atlas.json")) return out;
    auto index = Resources::LoadJson(path + "/atlas");
    if (!index) return out;
    const std::string where = "atlas " + path + "/atlas.json";
    try {
        std::vector<std::shared_ptr<Texture2D>> sheets;
        for (auto& sheet : index->at("sheets")) {
            std::string file = sheet.get<std::string>();
            auto tex = Texture2D::LoadFile((*folder / file).string());
            if (!tex) return out;
            tex->set_name(std::filesystem::path(file).stem().string());
            sheets.push_back(tex);
            out.push_back(tex);
        }
        for (auto& s : index->at("sprites")) {
            std::string name = s.at("name").get<std::string>();
            std::size_t sheet = s.value("sheet", 0u);
            // One bad sheet number costs only that sprite; the rest of the atlas still loads.
            if (sheet >= sheets.size()) {
                Log::Error(where + ": sprite " + name + " names sheet " + std::to_string(sheet) +
                           ", which does not exist");
                continue;
            }
            auto r = s.at("rect");
            Rect rect(r.at(0).get<float>(), r.at(1).get<float>(), r.at(2).get<float>(),
                      r.at(3).get<float>());
            Vec2 pivot{0.5f, 0.5f};
            if (s.contains("pivot"))
                pivot = {s["pivot"].at(0).get<float>(), s["pivot"].at(1).get<float>()};
            SpriteBorder border;
            if (s.contains("border")) {
                auto& b = s["border"];
                border = {b.at(0).get<float>(), b.at(1).get<float>(), b.at(2).get<float>(),
                          b.at(3).get<float>()};
            }
            auto sprite = std::make_shared<Sprite>(sheets[sheet], rect, pivot,
                                                   s.value("pixelsPerUnit", 100.0f), border);
            sprite->set_name(name);
            out.push_back(sprite);
        }
    } catch (const json::exception& e) {
        // A missing key, a wrong type or a short array throws and ends up here, and what was read
        // so far is dropped with it.
        Log::Error(where + " is malformed: " + e.what());
        out.clear();
        return out;
    }
    ok = true;
    return out;
}

void Sprite::RegisterLoaders() {
    // Needed by the sprite loader below, which loads plain paths as Texture2D.
    Texture2D::RegisterLoader();
    // A scene loading in the background loads the pictures it names ahead.
    Resources::RegisterLoadAhead("sprite",
                                 [](std::string_view path) { Resources::Load<Sprite>(path); });
    Resources::RegisterFolderLoader(
        [](std::string_view path) -> std::optional<std::vector<std::shared_ptr<Asset>>> {
            bool ok = false;
            auto assets = LoadAtlasFolder(std::string(path), ok);
            if (!ok) return std::nullopt;
            return assets;
        });
    Resources::RegisterLoader<Sprite>([](std::string_view path) -> std::shared_ptr<Asset> {
        // Split at the first colon: "UI:btn_green" gives atlas "UI" and name "btn_green". The cast
        // below skips the sheets, which are in the same list and could share a name with a sprite.
        std::size_t colon = path.find(':');
        if (colon != std::string_view::npos) {
            std::string atlas(path.substr(0, colon));
            std::string name(path.substr(colon + 1));
            for (auto& a : Resources::LoadAll(atlas))
                if (auto s = std::dynamic_pointer_cast<Sprite>(a); s && s->name() == name) return s;
            Log::Error("sprite " + name + " is not in the atlas " + atlas);
            return nullptr;
        }
        auto tex = Resources::Load<Texture2D>(path);
        if (!tex) return nullptr;
        return WholeTexture(tex);
    });
}

}  // namespace platform
