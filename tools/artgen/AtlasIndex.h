// The index file of a sprite atlas (atlas.json) as the engine reads it:
//   {"sheets": ["sheet0.png"],
//    "sprites": [{"name": "btn_green", "sheet": 0, "rect": [x, y, w, h],
//                 "pivot": [0.5, 0.5], "pixelsPerUnit": 100,
//                 "border": [left, bottom, right, top]}]}
// rect is in pixels from the sheet's top-left corner; pivot is normalised with (0, 0) at the
// sprite's bottom-left (y up); border is the nine-slice border in pixels (all zero if absent).
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace artgen {

struct Rect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

    int Right() const { return x + w; }
    int Bottom() const { return y + h; }
    bool Overlaps(const Rect& o) const {
        return x < o.Right() && o.x < Right() && y < o.Bottom() && o.y < Bottom();
    }
    bool Contains(const Rect& o) const {
        return o.x >= x && o.y >= y && o.Right() <= Right() && o.Bottom() <= Bottom();
    }
    bool operator==(const Rect&) const = default;
};

struct Pivot {
    double x = 0.5;
    double y = 0.5;
    bool operator==(const Pivot&) const = default;
};

// Nine-slice border in pixels, in the engine's order.
struct Border {
    int left = 0;
    int bottom = 0;
    int right = 0;
    int top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    bool operator==(const Border&) const = default;
};

struct AtlasSprite {
    std::string name;
    int sheet = 0;
    Rect rect;
    Pivot pivot;
    double pixelsPerUnit = 100.0;
    Border border;
    bool operator==(const AtlasSprite&) const = default;
};

struct AtlasIndex {
    std::vector<std::string> sheets;
    std::vector<AtlasSprite> sprites;
    bool operator==(const AtlasIndex&) const = default;
};

nlohmann::ordered_json ToJson(const AtlasIndex& index);

// Throws std::runtime_error saying which entry or field is missing or malformed.
AtlasIndex AtlasIndexFromJson(const nlohmann::json& json);

// Reads and parses atlas.json; errors name the file.
AtlasIndex ReadAtlasIndex(const std::filesystem::path& file);

}  // namespace artgen
