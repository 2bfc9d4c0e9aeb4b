/*
 * Creates and loads cairo surfaces in one pixel layout, 32-bit premultiplied ARGB, and works on
 * their memory directly for copying, edge repeating and greying. Cairo failures become exceptions
 * here, so callers get a usable handle or none at all. The pixel functions reach memory through
 * one row helper and share a fixed order: flush a surface before touching its bytes, and mark it
 * dirty after writing, so cairo and the raw memory agree.
 */
#include "Surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

namespace artgen {

namespace {

// Cairo reports a failed creation through an error surface instead of a null pointer, so the
// status is what must be tested.
void Check(cairo_surface_t* s, const std::string& what) {
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(what + ": " + cairo_status_to_string(cairo_surface_status(s)));
}

// The stride is in bytes and may exceed width * 4, so the offset is added to the byte pointer
// before the cast to pixels. Widening y first keeps the product out of int range trouble. The row
// number is not checked here, and the surface must have 32-bit pixels.
std::uint32_t* Row(cairo_surface_t* s, int y) {
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s) +
                                            static_cast<std::ptrdiff_t>(y) *
                                                cairo_image_surface_get_stride(s));
}

}  // namespace

Surface MakeSurface(int width, int height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("surface size " + std::to_string(width) + "x" +
                                    std::to_string(height) + " is not positive");
    // The handle takes ownership before the check, so a throw still destroys the error surface.
    Surface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    Check(s.get(),
          "cannot create a " + std::to_string(width) + "x" + std::to_string(height) + " surface");
    return s;
}

Context MakeContext(cairo_surface_t* surface) {
    Context c(cairo_create(surface));
    if (cairo_status(c.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(std::string("cannot create a cairo context: ") +
                                 cairo_status_to_string(cairo_status(c.get())));
    return c;
}

Surface LoadPng(const std::filesystem::path& file) {
    Surface s(cairo_image_surface_create_from_png(file.c_str()));
    Check(s.get(), "cannot read " + file.string());
    // Normalise RGB24 or A8 files to ARGB32 so pixel helpers can assume one layout.
    if (cairo_image_surface_get_format(s.get()) != CAIRO_FORMAT_ARGB32) {
        // Painting onto a fresh transparent surface lets cairo convert the pixels. An RGB24 file
        // comes out fully opaque.
        Surface argb = MakeSurface(cairo_image_surface_get_width(s.get()),
                                   cairo_image_surface_get_height(s.get()));
        Context c = MakeContext(argb.get());
        cairo_set_source_surface(c.get(), s.get(), 0, 0);
        cairo_paint(c.get());
        return argb;
    }
    return s;
}

void WritePng(cairo_surface_t* surface, const std::filesystem::path& file) {
    cairo_surface_flush(surface);
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string() + ": " +
                                 cairo_status_to_string(status));
}

// Both surfaces must hold 32-bit pixels, and they must not be the same memory, as memcpy does not
// allow overlap.
void CopyPixels(cairo_surface_t* source, cairo_surface_t* target, int x, int y) {
    cairo_surface_flush(source);
    cairo_surface_flush(target);
    const int w = cairo_image_surface_get_width(source);
    const int h = cairo_image_surface_get_height(source);
    // Tested before the first write, so a throw leaves the target unchanged. A block 5 wide at x =
    // 4 in a target 8 wide fails, because 9 > 8.
    if (x < 0 || y < 0 || x + w > cairo_image_surface_get_width(target) ||
        y + h > cairo_image_surface_get_height(target))
        throw std::out_of_range("pixel block does not fit inside the target surface");
    // Copied row by row, since the two strides can differ.
    for (int row = 0; row < h; ++row)
        std::memcpy(Row(target, y + row) + x, Row(source, row),
                    static_cast<std::size_t>(w) * sizeof(std::uint32_t));
    cairo_surface_mark_dirty(target);
}

// The block must lie inside the target and hold at least one pixel; only the repeated pixels are
// checked against the bounds. Those that would fall outside the target are skipped, and an amount
// of 0 changes nothing.
void ExtrudeEdges(cairo_surface_t* target, int x, int y, int w, int h, int amount) {
    cairo_surface_flush(target);
    const int tw = cairo_image_surface_get_width(target);
    const int th = cairo_image_surface_get_height(target);
    for (int k = 1; k <= amount; ++k) {
        // With x = 10 and w = 4, step k = 1 copies column 10 to 9 and column 13 to 14.
        for (int row = y; row < y + h; ++row) {
            std::uint32_t* line = Row(target, row);
            if (x - k >= 0) line[x - k] = line[x];
            if (x + w - 1 + k < tw) line[x + w - 1 + k] = line[x + w - 1];
        }
    }
    // Rows last, over the widened span, so the corners get filled too.
    const int left = std::max(0, x - amount);
    // One past the last column to copy. For x = 10, w = 4 and amount = 2 the span is 8 up to 16,
    // so the side columns written above are carried into the corners.
    const int right = std::min(tw, x + w + amount);
    for (int k = 1; k <= amount; ++k) {
        if (y - k >= 0)
            std::memcpy(Row(target, y - k) + left, Row(target, y) + left,
                        static_cast<std::size_t>(right - left) * sizeof(std::uint32_t));
        if (y + h - 1 + k < th)
            std::memcpy(Row(target, y + h - 1 + k) + left, Row(target, y + h - 1) + left,
                        static_cast<std::size_t>(right - left) * sizeof(std::uint32_t));
    }
    cairo_surface_mark_dirty(target);
}

Surface Greyscale(cairo_surface_t* source) {
    cairo_surface_flush(source);
    const int w = cairo_image_surface_get_width(source);
    const int h = cairo_image_surface_get_height(source);
    Surface grey = MakeSurface(w, h);
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* in = Row(source, y);
        std::uint32_t* out = Row(grey.get(), y);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = in[x];
            // Premultiplied channels: the weighted sum is premultiplied luminance already.
            const double lum = kGreyRed * ((p >> 16) & 0xFF) + kGreyGreen * ((p >> 8) & 0xFF) +
                               kGreyBlue * (p & 0xFF);
            // The weights add up to 1, so the result fits a byte and does not exceed the alpha of
            // a valid premultiplied pixel. Opaque pure red gives 255 * 0.299 = 76.2, stored as 76.
            const auto l = static_cast<std::uint32_t>(std::lround(lum));
            // The alpha byte is copied as it is, and the same grey goes into the three colour
            // channels, which leaves a valid premultiplied pixel.
            out[x] = (p & 0xFF000000u) | (l << 16) | (l << 8) | l;
        }
    }
    cairo_surface_mark_dirty(grey.get());
    return grey;
}

}  // namespace artgen
