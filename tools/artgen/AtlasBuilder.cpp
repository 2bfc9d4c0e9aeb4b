/*
 * Collects named sprite drawings, packs them into sheet images and writes those images with a JSON
 * index of where each sprite landed. Sprites are checked as they are added, so layout can rely on
 * positive sizes and unique names. Layout only computes positions and touches no files; writing
 * runs it first, then renders each sprite at the rectangle it was given. The two steps are joined
 * by position: entry i of the index describes the i-th sprite added, whatever order the packer
 * took them in.
 */
#include "AtlasBuilder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>
#include <optional>
#include <regex>
#include <stdexcept>

#include "MaxRectsPacker.h"
#include "Surface.h"

namespace artgen {

namespace {

struct SheetSize {
    int w;
    int h;
};

// Power-of-two sheet sizes up to the limit, smallest area first, squarer first on ties.
std::vector<SheetSize> CandidateSizes(int maxSize) {
    std::vector<SheetSize> sizes;
    for (int w = 32; w <= maxSize; w *= 2)
        for (int h = 32; h <= maxSize; h *= 2)
            if (w <= 2 * h && h <= 2 * w) sizes.push_back({w, h});
    // Sizes of equal area are mirror images here, such as 32x64 and 64x32, so neither comparison
    // separates them and the stable sort keeps the narrower one first, as generated.
    std::stable_sort(sizes.begin(), sizes.end(), [](const SheetSize& a, const SheetSize& b) {
        const long areaA = static_cast<long>(a.w) * a.h, areaB = static_cast<long>(b.w) * b.h;
        if (areaA != areaB) return areaA < areaB;
        return std::max(a.w, a.h) < std::max(b.w, b.h);
    });
    return sizes;
}

// The rectangle covers the sprite's own pixels in sheet coordinates, without padding.
struct Placement {
    std::size_t sprite;
    Rect rect;
};

// Packs `order` (indices into `sprites`) into one sheet of the given size. With `all` set it
// gives up as soon as one sprite does not fit; otherwise it skips that sprite.
std::vector<Placement> PackSheet(const std::vector<SpriteSource>& sprites,
                                 const std::vector<std::size_t>& order, SheetSize size, int padding,
                                 bool all) {
    // Every block carries padding on its right and bottom; the bin starts `padding` in, so
    // the sheet's own edges get padding too.
    MaxRectsPacker packer(size.w - padding, size.h - padding);
    std::vector<Placement> placed;
    for (std::size_t i : order) {
        const SpriteSource& s = sprites[i];
        const auto spot = packer.Insert(s.width + padding, s.height + padding);
        if (!spot) {
            // An empty result is the caller's sign of failure, which is unambiguous only while
            // `order` is not empty.
            if (all) return {};
            continue;
        }
        // With padding 4 on a 64 pixel sheet the bin is 60 wide. A sprite 56 wide makes a block of
        // 60 at x 0 and lands at 4 to 60, leaving 4 free on both sides.
        placed.push_back({i, {spot->x + padding, spot->y + padding, s.width, s.height}});
    }
    return placed;
}

void DrawInto(const SpriteSource& source, cairo_surface_t* sheet, const Rect& rect, int extrude) {
    // Drawing on a surface of the sprite's own size clips strokes that overshoot, so they can't
    // reach a neighbour on the sheet.
    Surface sprite = MakeSurface(source.width, source.height);
    {
        Context cr = MakeContext(sprite.get());
        source.draw(cr.get(), source.width, source.height);
        // A cairo context keeps its first error, so one check after the drawing catches a failure
        // anywhere in it.
        if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error("drawing sprite \"" + source.name + "\" failed: " +
                                     cairo_status_to_string(cairo_status(cr.get())));
    }
    CopyPixels(sprite.get(), sheet, rect.x, rect.y);
    ExtrudeEdges(sheet, rect.x, rect.y, rect.w, rect.h, extrude);
}

void RemoveStaleSheets(const std::filesystem::path& folder) {
    // The whole file name must match: sheet12.png goes, while atlas.json or mysheet1.png stays.
    static const std::regex kSheetName(R"(sheet[0-9]+\.png)");
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() &&
            std::regex_match(entry.path().filename().string(), kSheetName))
            std::filesystem::remove(entry.path());
}

}  // namespace

AtlasBuilder::AtlasBuilder(AtlasOptions options) : options_(options) {
    // Neighbours share one padding gap and both extrude into it. With padding 4 and extrusion 2
    // they just meet; a larger extrusion would overwrite the other's edge.
    if (options_.padding < 0 || options_.extrude < 0 || options_.extrude * 2 > options_.padding)
        throw std::invalid_argument("atlas padding must be at least twice the edge extrusion");
    if (options_.maxSheetSize < 32)
        throw std::invalid_argument("atlas sheets must be at least 32 pixels on a side");
}

void AtlasBuilder::Add(SpriteSource sprite) {
    const auto fail = [&](const std::string& why) {
        throw std::invalid_argument("sprite \"" + sprite.name + "\": " + why);
    };
    if (sprite.name.empty()) throw std::invalid_argument("a sprite needs a name");
    if (std::any_of(sprites_.begin(), sprites_.end(),
                    [&](const SpriteSource& s) { return s.name == sprite.name; }))
        fail("name already used in this atlas");
    if (sprite.width <= 0 || sprite.height <= 0) fail("size must be positive");
    if (!sprite.draw) fail("no drawing function");
    const Border& b = sprite.border;
    // Borders may use up the whole sprite: 10 and 10 on a width of 20 pass, leaving no middle.
    if (b.left < 0 || b.right < 0 || b.top < 0 || b.bottom < 0 || b.left + b.right > sprite.width ||
        b.top + b.bottom > sprite.height)
        fail("nine-slice border does not fit inside the sprite");
    // Written as a negation so that NaN is refused too.
    if (!(sprite.pixelsPerUnit > 0)) fail("pixels per unit must be positive");
    if (!std::isfinite(sprite.pivot.x) || !std::isfinite(sprite.pivot.y))
        fail("pivot is not finite");
    sprites_.push_back(std::move(sprite));
}

void AtlasBuilder::Add(std::string name, int width, int height, DrawFunction draw, Border border) {
    Add(SpriteSource{std::move(name), width, height, std::move(draw), Pivot{}, 100.0, border});
}

AtlasIndex AtlasBuilder::Layout() const {
    const int pad = options_.padding;
    // Padding is needed on both sides. Refusing larger sprites here also lets the packing loop
    // end, since the first sprite of a round then fits an empty full-size sheet.
    const int usable = options_.maxSheetSize - 2 * pad;
    for (const SpriteSource& s : sprites_)
        if (s.width > usable || s.height > usable)
            throw std::invalid_argument("sprite \"" + s.name + "\" (" + std::to_string(s.width) +
                                        "x" + std::to_string(s.height) +
                                        ") is larger than an atlas sheet allows");

    // Tall and wide sprites first; names break ties so the layout never depends on luck.
    std::vector<std::size_t> remaining(sprites_.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    // Unique names make this a strict total order, so the result doesn't depend on how the
    // unstable sort treats equals.
    std::sort(remaining.begin(), remaining.end(), [&](std::size_t a, std::size_t b) {
        const SpriteSource &sa = sprites_[a], &sb = sprites_[b];
        if (sa.height != sb.height) return sa.height > sb.height;
        if (sa.width != sb.width) return sa.width > sb.width;
        return sa.name < sb.name;
    });

    AtlasIndex index;
    // Sized up front because placements arrive in packing order but are stored by sprite index.
    index.sprites.resize(sprites_.size());
    const std::vector<SheetSize> sizes = CandidateSizes(options_.maxSheetSize);
    while (!remaining.empty()) {
        std::vector<Placement> placed;
        // The first size that holds everything left wins, so after a full sheet the remainder can
        // still get a smaller one.
        for (const SheetSize& size : sizes) {
            placed = PackSheet(sprites_, remaining, size, pad, true);
            if (!placed.empty()) break;
        }
        if (placed.empty()) {
            // Too much for one sheet: fill a full-size one and carry the rest over.
            placed = PackSheet(sprites_, remaining, {options_.maxSheetSize, options_.maxSheetSize},
                               pad, false);
        }
        const int sheet = static_cast<int>(index.sheets.size());
        index.sheets.push_back("sheet" + std::to_string(sheet) + ".png");
        for (const Placement& p : placed) {
            const SpriteSource& s = sprites_[p.sprite];
            index.sprites[p.sprite] = {s.name, sheet, p.rect, s.pivot, s.pixelsPerUnit, s.border};
            std::erase(remaining, p.sprite);
        }
    }
    return index;
}

AtlasIndex AtlasBuilder::Write(const std::filesystem::path& folder) const {
    // Sprites that are too large throw here, before the old sheets are deleted.
    const AtlasIndex index = Layout();
    std::filesystem::create_directories(folder);
    // A layout with fewer sheets than the last would otherwise leave the surplus images behind.
    RemoveStaleSheets(folder);
    for (std::size_t sheet = 0; sheet < index.sheets.size(); ++sheet) {
        // The sheet is exactly as large as its packing size: the bounding power of two.
        int w = 32, h = 32;
        for (const AtlasSprite& s : index.sprites) {
            if (s.sheet != static_cast<int>(sheet)) continue;
            // With padding 4, a right edge at 60 still fits 64, while 61 needs 65 and doubles the
            // width to 128.
            while (w < s.rect.Right() + options_.padding)
                w *= 2;
            while (h < s.rect.Bottom() + options_.padding)
                h *= 2;
        }
        Surface surface = MakeSurface(w, h);
        for (std::size_t i = 0; i < sprites_.size(); ++i)
            if (index.sprites[i].sheet == static_cast<int>(sheet))
                DrawInto(sprites_[i], surface.get(), index.sprites[i].rect, options_.extrude);
        WritePng(surface.get(), folder / index.sheets[sheet]);
    }
    const auto jsonFile = folder / "atlas.json";
    std::ofstream out(jsonFile, std::ios::trunc);
    out << ToJson(index).dump(2) << '\n';
    if (!out) throw std::runtime_error("cannot write " + jsonFile.string());
    return index;
}

}  // namespace artgen
