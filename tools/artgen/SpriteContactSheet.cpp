/*
 * Draws the sprites listed in an atlas index into a grid of equal cells, eight to a row, under a
 * title line. The sheet's size follows from the sprite count alone, so one pass is enough: each
 * sprite is cut out of the atlas, shrunk if needed, centred in its cell and captioned with its
 * name and size. Sprites with a nine-slice border also get dashed guide lines where the slices
 * meet. The text and checkerboard helpers restore the transform and clip they change, so cells
 * don't disturb each other's placement.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "Paint.h"
#include "UiPreviews.h"

namespace artgen {

namespace {

constexpr int kColumns = 8;
constexpr int kCell = 200;  // the picture area of a cell
constexpr int kGap = 18;
constexpr int kLabel = 44;  // two lines of text under the picture
constexpr int kHeader = 56;

void Checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    SetColour(cr, Colour::Hex(0xC8C8C8));
    cairo_paint(cr);
    SetColour(cr, Colour::Hex(0xA4A4A4));
    // Squares start on a 12 pixel grid from the corner of the area. At a width of 30 the third one
    // reaches 36 and the clip cuts it at 30.
    for (int cy = 0; cy * 12 < h; ++cy)
        for (int cx = 0; cx * 12 < w; ++cx)
            if ((cx + cy) % 2 == 0) cairo_rectangle(cr, x + cx * 12, y + cy * 12, 12, 12);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Text(cairo_t* cr, const std::string& text, double x, double y, double size,
          const Colour& colour, double maxWidth) {
    cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    // Measured after the font and size are set, since the extents depend on both. A text 250 wide
    // with 200 to fill gets a squeeze of 0.8, and a shorter one is never stretched.
    cairo_text_extents(cr, text.c_str(), &e);
    // Long names are squeezed rather than cut, so every name stays whole.
    const double squeeze = e.x_advance > maxWidth ? maxWidth / e.x_advance : 1.0;
    cairo_save(cr);
    // The start point is set before the scale, otherwise the squeeze would also pull x towards the
    // left edge of the sheet.
    cairo_move_to(cr, x, y);
    cairo_scale(cr, squeeze, 1);
    SetColour(cr, colour);
    cairo_show_text(cr, text.c_str());
    cairo_restore(cr);
}

// The border is listed as left, bottom, right, top, the order the sheet's title explains. A 64 x
// 32 sprite with 8 at the sides and 6 above and below reads "64 x 32  [8,6,8,6]", and one without
// a border shows its size only.
std::string SizeText(const AtlasSprite& s) {
    std::string text = std::to_string(s.rect.w) + " x " + std::to_string(s.rect.h);
    const Border& b = s.border;
    if (!b.IsZero())
        text += "  [" + std::to_string(b.left) + "," + std::to_string(b.bottom) + "," +
                std::to_string(b.right) + "," + std::to_string(b.top) + "]";
    return text;
}

}  // namespace

Surface SpriteContactSheet(const LoadedAtlas& atlas, const std::string& title) {
    const auto& sprites = atlas.Index().sprites;
    // Rounds up to whole rows: 17 sprites give (17 + 7) / 8 = 3. An empty atlas gives 0 rows and a
    // sheet that holds just the title.
    const int rows = (static_cast<int>(sprites.size()) + kColumns - 1) / kColumns;
    const int width = kColumns * kCell + (kColumns + 1) * kGap;
    const int height = kHeader + rows * (kCell + kLabel + kGap) + kGap;
    Surface sheet = MakeSurface(width, height);
    Context c = MakeContext(sheet.get());
    cairo_t* cr = c.get();
    SetColour(cr, Colour::Hex(0x33303D));
    cairo_paint(cr);
    Text(cr,
         title + "  (" + std::to_string(sprites.size()) + " sprites; [left,bottom,right,top] " +
             "= nine-slice border)",
         kGap, 38, 24, Colour::Hex(0xFFFFFF), width - 2 * kGap);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const AtlasSprite& s = sprites[i];
        // Sprite 10 lands in column 2 of row 1, so its cell starts at x = 18 + 2 * 218 = 454 and y
        // = 56 + 262 = 318.
        const int col = static_cast<int>(i) % kColumns, row = static_cast<int>(i) / kColumns;
        const double x0 = kGap + col * (kCell + kGap), y0 = kHeader + row * (kCell + kLabel + kGap);
        // The tighter side decides and nothing is enlarged. A 400 x 100 sprite gets 0.5, becomes
        // 200 x 50 and sits 75 pixels down in its cell.
        const double scale = std::min(
            {1.0, kCell / static_cast<double>(s.rect.w), kCell / static_cast<double>(s.rect.h)});
        const double w = s.rect.w * scale, h = s.rect.h * scale;
        const double x = x0 + (kCell - w) / 2, y = y0 + (kCell - h) / 2;
        Checkerboard(cr, x, y, w, h);
        // The cut-out is owned by this pass of the loop and is freed when the pass ends.
        Surface image = atlas.Cut(s.name);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, image.get(), 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        if (!s.border.IsZero()) {
            // Drawn after the restore, so the guide lines stay one pixel wide whatever the
            // sprite's scale. The border counts sprite pixels, which is why each inset is
            // multiplied by the scale here.
            const Border& b = s.border;
            cairo_new_path(cr);
            cairo_move_to(cr, x + b.left * scale, y);
            cairo_line_to(cr, x + b.left * scale, y + h);
            cairo_move_to(cr, x + w - b.right * scale, y);
            cairo_line_to(cr, x + w - b.right * scale, y + h);
            // Cairo's y runs downwards, so the top inset is added to y and the bottom one is taken
            // from the lower edge.
            cairo_move_to(cr, x, y + b.top * scale);
            cairo_line_to(cr, x + w, y + b.top * scale);
            cairo_move_to(cr, x, y + h - b.bottom * scale);
            cairo_line_to(cr, x + w, y + h - b.bottom * scale);
            const double dash[] = {4, 3};
            cairo_set_dash(cr, dash, 2, 0);
            cairo_set_line_width(cr, 1);
            SetColour(cr, Colour::Hex(0x00E5FF, 0.85));
            cairo_stroke(cr);
            // The dash pattern is context state set outside any save, so it is cleared by hand
            // before later strokes can pick it up.
            cairo_set_dash(cr, nullptr, 0, 0);
        }
        // Captions line up with the cell, not with the centred picture. The baselines at 18 and 37
        // both fit the 44 pixel strip.
        Text(cr, s.name, x0, y0 + kCell + 18, 16, Colour::Hex(0xFFFFFF), kCell);
        Text(cr, SizeText(s), x0, y0 + kCell + 37, 13, Colour::Hex(0xB9B3CC), kCell);
    }
    return sheet;
}

}  // namespace artgen
