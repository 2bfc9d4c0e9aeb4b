/*
 * Builds pictures for checking the art by eye: a labelled grid of images, the loading screen
 * stacked from its PNG layers, and a sheet beside its grey copy. Each builder works out its
 * layout, makes its own output surface, paints through a context on it and returns the surface to
 * the caller, so no state passes between calls. The grid needs two passes over its items, because
 * the sheet's height is known only after the last row has been measured. Images go over a
 * checkerboard in the grid and the grey pair, so see-through areas stay visible there.
 */
#include "Previews.h"

#include <algorithm>
#include <cmath>

#include "Paint.h"

namespace artgen {

namespace {

constexpr int kCell = 460;
constexpr int kGap = 24;
constexpr int kLabel = 34;

void Checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    SetColour(cr, Colour::Hex(0xC8C8C8));
    cairo_paint(cr);
    SetColour(cr, Colour::Hex(0x9A9A9A));
    // The squares may run past the right and bottom edges, and the clip trims them: a width of 40
    // needs three columns reaching 48, cut back to 40. The light squares are the background paint
    // showing through.
    for (int cy = 0; cy * 16 < h; ++cy)
        for (int cx = 0; cx * 16 < w; ++cx)
            if ((cx + cy) % 2 == 0) cairo_rectangle(cr, x + cx * 16, y + cy * 16, 16, 16);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Here y is the text's baseline, so the letters rise above it. Nothing limits the width, and a
// long label can run into the next column.
void Label(cairo_t* cr, const std::string& text, double x, double y) {
    cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 20);
    cairo_move_to(cr, x, y);
    SetColour(cr, Colour::Hex(0xEEEEEE));
    cairo_show_text(cr, text.c_str());
}

int Width(cairo_surface_t* s) {
    return cairo_image_surface_get_width(s);
}
int Height(cairo_surface_t* s) {
    return cairo_image_surface_get_height(s);
}

}  // namespace

Surface ContactSheet(const std::vector<PreviewItem>& items) {
    constexpr int kColumns = 4;
    const int width = kColumns * kCell + (kColumns + 1) * kGap;
    // Rows are as tall as their tallest scaled image.
    struct Placed {
        // Top-left corner of the picture itself, below its label strip. Entries are stored in the
        // order of the items, so the drawing pass finds them by the same index.
        double x, y, scale;
    };
    std::vector<Placed> placed;
    double y = kGap, rowHeight = 0;
    int column = 0;
    for (const PreviewItem& item : items) {
        // Wrapping waits until another item needs the space. Exactly four items therefore leave
        // one row, with no empty second row added to the height.
        if (column == kColumns) {
            column = 0;
            y += rowHeight + kLabel + kGap;
            rowHeight = 0;
        }
        // A cell limits the width to 460 and the height to 1.8 times that, 828. A 920 x 460 image
        // gets 0.5, and so does a 400 x 1656 one. The 1.0 keeps small images at their own size.
        const double scale = std::min({1.0, kCell / static_cast<double>(Width(item.image.get())),
                                       (kCell * 1.8) / Height(item.image.get())});
        // Adding 0.0 makes the integer sum a double, since brace initialisation refuses to narrow
        // a non-constant int.
        placed.push_back({kGap + column * (kCell + kGap) + 0.0, y + kLabel, scale});
        rowHeight = std::max(rowHeight, Height(item.image.get()) * scale);
        ++column;
    }
    // Adds the last row, which the loop never moved past. With no items this still gives a valid
    // blank sheet, 24 + 0 + 34 + 24 = 82 pixels high.
    const int height = static_cast<int>(std::ceil(y + rowHeight + kLabel + kGap));
    Surface sheet = MakeSurface(width, height);
    Context cr = MakeContext(sheet.get());
    SetColour(cr.get(), Colour::Hex(0x33303D));
    cairo_paint(cr.get());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Placed& p = placed[i];
        cairo_surface_t* image = items[i].image.get();
        const double w = Width(image) * p.scale, h = Height(image) * p.scale;
        Label(cr.get(), items[i].label, p.x, p.y - 10);
        Checkerboard(cr.get(), p.x, p.y, w, h);
        cairo_save(cr.get());
        cairo_translate(cr.get(), p.x, p.y);
        cairo_scale(cr.get(), p.scale, p.scale);
        // The source must be set after the translate and scale, because cairo fixes a pattern to
        // the transform in force at that moment. The filter belongs to this new pattern, so it has
        // to be set again for each image.
        cairo_set_source_surface(cr.get(), image, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
        cairo_paint(cr.get());
        cairo_restore(cr.get());
    }
    return sheet;
}

Surface ComposeLoadingScreen(const std::filesystem::path& loadingFolder, double progress) {
    Surface bg = LoadPng(loadingFolder / "loading_bg.png");
    Surface logo = LoadPng(loadingFolder / "loading_logo.png");
    Surface back = LoadPng(loadingFolder / "loading_bar_back.png");
    Surface fill = LoadPng(loadingFolder / "loading_bar_fill.png");
    Surface glow = LoadPng(loadingFolder / "loading_glow.png");
    // The background decides the screen size, and the other layers are placed by fractions of it
    // but painted at their own pixel size.
    const int w = Width(bg.get()), h = Height(bg.get());
    Surface screen = MakeSurface(w, h);
    Context cr = MakeContext(screen.get());
    // Takes the centre of a layer and turns it into the top-left corner cairo expects.
    const auto put = [&](cairo_surface_t* s, double cx, double cy, double alpha) {
        cairo_set_source_surface(cr.get(), s, cx - Width(s) / 2.0, cy - Height(s) / 2.0);
        cairo_paint_with_alpha(cr.get(), alpha);
    };
    put(bg.get(), w / 2.0, h / 2.0, 1.0);
    // Painted before the logo at the same centre, so the glow shines from behind it.
    put(glow.get(), w / 2.0, h * 0.25, progress);
    put(logo.get(), w / 2.0, h * 0.25, 1.0);
    const double barY = h * 0.86;
    put(back.get(), w / 2.0, barY, 1.0);
    // The fill is revealed from the left, as an image with a horizontal fill amount would.
    cairo_save(cr.get());
    const double left = w / 2.0 - Width(fill.get()) / 2.0;
    // Only the clip grows with progress, while the fill image stays put and is not squashed. A 600
    // wide fill at 0.25 shows its left 150 pixels, and at 0 the clip is empty and nothing appears.
    cairo_rectangle(cr.get(), left, barY - Height(fill.get()) / 2.0, Width(fill.get()) * progress,
                    Height(fill.get()));
    cairo_clip(cr.get());
    put(fill.get(), w / 2.0, barY, 1.0);
    cairo_restore(cr.get());
    return screen;
}

Surface GreyComparison(cairo_surface_t* sheet) {
    Surface grey = Greyscale(sheet);
    const int w = Width(sheet), h = Height(sheet);
    // Two pictures side by side with a gap before, between and after them. For a sheet 100 wide
    // the output is 272 wide and the grey copy starts at x = 148.
    Surface out = MakeSurface(2 * w + 3 * kGap, h + 2 * kGap + kLabel);
    Context cr = MakeContext(out.get());
    SetColour(cr.get(), Colour::Hex(0x33303D));
    cairo_paint(cr.get());
    const double y = kGap + kLabel;
    Label(cr.get(), "colour", kGap, y - 10);
    Label(cr.get(), "grey-out (luminance, alpha kept)", 2 * kGap + w, y - 10);
    Checkerboard(cr.get(), kGap, y, w, h);
    Checkerboard(cr.get(), 2 * kGap + w, y, w, h);
    cairo_set_source_surface(cr.get(), sheet, kGap, y);
    cairo_paint(cr.get());
    cairo_set_source_surface(cr.get(), grey.get(), 2 * kGap + w, y);
    cairo_paint(cr.get());
    return out;
}

}  // namespace artgen
