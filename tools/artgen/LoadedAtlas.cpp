/*
 * Reads a packed atlas back into memory and paints its sprites with cairo. The constructor loads
 * the index and then each sheet it lists, and refuses a sprite whose sheet number is out of range,
 * so later lookups index the sheets without checking again. Drawing goes from a name to its index
 * entry, then to one stretched patch or to nine when the sprite has a border. Centred drawing
 * works out a target box and hands over to the general routine.
 */
#include "LoadedAtlas.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace artgen {

namespace {

// Draws the block (sx, sy, sw, sh) of `sheet` into (dx, dy, dw, dh). The block is copied
// out first and padded, so filtering never reaches past it into a neighbouring sprite.
void DrawPatch(cairo_t* cr, cairo_surface_t* sheet, double sx, double sy, double sw, double sh,
               double dx, double dy, double dw, double dh, double alpha) {
    // Zero-sized patches are normal: a sprite with a border on one side only has an empty column
    // on the other. Leaving here also keeps the scale below from dividing by zero.
    if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
    Surface block = MakeSurface(static_cast<int>(sw), static_cast<int>(sh));
    {
        Context copy = MakeContext(block.get());
        cairo_set_source_surface(copy.get(), sheet, -sx, -sy);
        cairo_set_operator(copy.get(), CAIRO_OPERATOR_SOURCE);
        cairo_paint(copy.get());
    }
    cairo_save(cr);
    // A hard-edged clip: neighbouring patches then meet on whole pixels, with no seam.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_rectangle(cr, dx, dy, dw, dh);
    cairo_clip(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    cairo_translate(cr, dx, dy);
    cairo_scale(cr, dw / sw, dh / sh);
    cairo_set_source_surface(cr, block.get(), 0, 0);
    // Samples past the block's rim repeat its edge pixels; otherwise a stretched patch would fade
    // towards transparent at its sides.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

}  // namespace

LoadedAtlas::LoadedAtlas(const std::filesystem::path& folder)
    : folder_(folder), index_(ReadAtlasIndex(folder / "atlas.json")) {
    // Sheets are loaded in index order, because a sprite's sheet number is used directly as a
    // position in this list.
    for (const std::string& sheet : index_.sheets)
        sheets_.push_back(LoadPng(folder / sheet));
    for (const AtlasSprite& s : index_.sprites)
        if (s.sheet < 0 || s.sheet >= static_cast<int>(sheets_.size()))
            throw std::runtime_error("sprite \"" + s.name + "\" in " + folder.string() +
                                     " names a sheet that is not listed");
}

// A linear search in which the first of any duplicate names wins. The reference points into the
// index held by this object, so it must not outlive it.
const AtlasSprite& LoadedAtlas::Find(const std::string& name) const {
    const auto it = std::find_if(index_.sprites.begin(), index_.sprites.end(),
                                 [&](const AtlasSprite& s) { return s.name == name; });
    if (it == index_.sprites.end())
        throw std::out_of_range("the atlas in " + folder_.string() + " has no sprite \"" + name +
                                "\"");
    return *it;
}

Surface LoadedAtlas::Cut(const std::string& name) const {
    const AtlasSprite& s = Find(name);
    Surface out = MakeSurface(s.rect.w, s.rect.h);
    Context cr = MakeContext(out.get());
    // The negative offset brings the sprite's corner to the origin, and the size of the new
    // surface crops away its neighbours.
    cairo_set_source_surface(cr.get(), sheets_[static_cast<std::size_t>(s.sheet)].get(), -s.rect.x,
                             -s.rect.y);
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr.get());
    return out;
}

void LoadedAtlas::Draw(cairo_t* cr, const std::string& name, double x, double y, double w, double h,
                       double borderScale, double alpha) const {
    const AtlasSprite& s = Find(name);
    cairo_surface_t* sheet = sheets_[static_cast<std::size_t>(s.sheet)].get();
    const Rect& r = s.rect;
    if (s.border.IsZero()) {
        DrawPatch(cr, sheet, r.x, r.y, r.w, r.h, x, y, w, h, alpha);
        return;
    }
    // Source columns and rows of the nine patches, and where they go.
    const Border& b = s.border;
    const std::array<double, 4> sx{0.0 + r.x, 0.0 + r.x + b.left, 0.0 + r.Right() - b.right,
                                   0.0 + r.Right()};
    const std::array<double, 4> sy{0.0 + r.y, 0.0 + r.y + b.top, 0.0 + r.Bottom() - b.bottom,
                                   0.0 + r.Bottom()};
    // Borders shrink together when the target is smaller than both borders.
    const double fx = std::min(1.0, w / ((b.left + b.right) * borderScale));
    const double fy = std::min(1.0, h / ((b.top + b.bottom) * borderScale));
    const double left = b.left * borderScale * fx, right = b.right * borderScale * fx;
    const double top = b.top * borderScale * fy, bottom = b.bottom * borderScale * fy;
    const std::array<double, 4> dx{x, x + left, x + w - right, x + w};
    const std::array<double, 4> dy{y, y + top, y + h - bottom, y + h};
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t col = 0; col < 3; ++col)
            DrawPatch(cr, sheet, sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row],
                      dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row], alpha);
}

void LoadedAtlas::DrawCentred(cairo_t* cr, const std::string& name, double cx, double cy,
                              double scale, double alpha) const {
    const AtlasSprite& s = Find(name);
    const double w = s.rect.w * scale, h = s.rect.h * scale;
    // Passing the same scale for the borders makes all nine patches grow alike, so the sprite
    // keeps its proportions.
    Draw(cr, name, cx - w / 2, cy - h / 2, w, h, scale, alpha);
}

}  // namespace artgen
