/*
 * Softens drawings by working on the pixels of cairo image surfaces. PaintBlurred renders a
 * drawing to a scratch surface, hands it to BlurSurface and composites the result. BlurSurface
 * unpacks the pixels to floats, runs BoxPass along rows and columns three times and packs them
 * again. FadeOutEdges stands apart and masks what the target already holds.
 */
#include "Blur.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "Surface.h"

namespace artgen {

namespace {

// One box pass of half-width k along rows (step 1) or columns (step = width), on four
// interleaved float channels.
void BoxPass(std::vector<float>& px, int w, int h, int k, bool alongRows) {
    const int lines = alongRows ? h : w;
    const int length = alongRows ? w : h;
    // Each line is copied first, since results overwrite px while the running sum still needs the
    // original values behind it.
    std::vector<float> line(static_cast<std::size_t>(length) * 4);
    const float norm = 1.0f / static_cast<float>(2 * k + 1);
    for (int l = 0; l < lines; ++l) {
        const auto at = [&](int i) -> std::size_t {
            return 4 * (alongRows ? static_cast<std::size_t>(l) * w + i
                                  : static_cast<std::size_t>(i) * w + l);
        };
        for (int i = 0; i < length; ++i)
            for (int c = 0; c < 4; ++c)
                line[4 * static_cast<std::size_t>(i) + c] = px[at(i) + c];
        float sum[4] = {0, 0, 0, 0};
        for (int i = 0; i <= std::min(k, length - 1); ++i)
            for (int c = 0; c < 4; ++c)
                sum[c] += line[4 * static_cast<std::size_t>(i) + c];
        for (int i = 0; i < length; ++i) {
            for (int c = 0; c < 4; ++c)
                px[at(i) + c] = sum[c] * norm;
            // Slides the window from i - k .. i + k to the next pixel by adding one value and
            // dropping one, so the cost per pixel does not grow with k.
            const int add = i + k + 1, drop = i - k;
            for (int c = 0; c < 4; ++c) {
                if (add < length) sum[c] += line[4 * static_cast<std::size_t>(add) + c];
                if (drop >= 0) sum[c] -= line[4 * static_cast<std::size_t>(drop) + c];
            }
        }
    }
}

}  // namespace

void BlurSurface(cairo_surface_t* surface, double radius) {
    if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32)
        throw std::invalid_argument("only ARGB32 surfaces can be blurred");
    // A radius of 6 gives k = 3, a window of seven pixels. The minimum of 1 means that even radius
    // 0 blurs slightly.
    const int k = std::max(1, static_cast<int>(std::lround(radius / 2.0)));
    // Pending cairo drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<float> px(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Rows are found by stride, in bytes, since cairo may pad them. Reading whole 32-bit words
        // puts alpha in channel 3 whatever the byte order.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c)
                px[4 * (static_cast<std::size_t>(y) * w + x) + c] =
                    static_cast<float>((row[x] >> (8 * c)) & 0xFF);
    }
    // Values stay in float through all six passes, so rounding happens just once, when packing.
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(px, w, h, k, true);
        BoxPass(px, w, h, k, false);
    }
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const float* p = &px[4 * (static_cast<std::size_t>(y) * w + x)];
            // Premultiplied: no colour channel may exceed alpha after rounding.
            const auto a = static_cast<std::uint32_t>(std::clamp(std::lround(p[3]), 0L, 255L));
            std::uint32_t out = a << 24;
            for (int c = 0; c < 3; ++c) {
                const auto v = static_cast<std::uint32_t>(
                    std::clamp(std::lround(p[c]), 0L, static_cast<long>(a)));
                out |= v << (8 * c);
            }
            row[x] = out;
        }
    }
    // Tells cairo that the pixels were changed behind its back, so it drops anything cached from
    // them.
    cairo_surface_mark_dirty(surface);
}

void PaintBlurred(cairo_t* cr, double radius, const std::function<void(cairo_t*)>& draw,
                  double alpha) {
    cairo_surface_t* target = cairo_get_target(cr);
    Surface scratch =
        MakeSurface(cairo_image_surface_get_width(target), cairo_image_surface_get_height(target));
    {
        Context sc = MakeContext(scratch.get());
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        cairo_set_matrix(sc.get(), &m);
        draw(sc.get());
    }
    BlurSurface(scratch.get(), radius);
    cairo_save(cr);
    // The scratch drawing already includes cr's transformation, so it is painted pixel for pixel;
    // keeping the matrix would apply it twice.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, scratch.get(), 0, 0);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void FadeOutEdges(cairo_t* cr, double clear, double fade) {
    cairo_surface_t* target = cairo_get_target(cr);
    const double w = cairo_image_surface_get_width(target);
    const double h = cairo_image_surface_get_height(target);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    // DEST_IN multiplies what is on the target by the mask's alpha. The two passes therefore
    // combine, and corners fade by the product of both.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    for (const bool across : {true, false}) {
        const double length = across ? w : h;
        cairo_pattern_t* p = across ? cairo_pattern_create_linear(0, 0, w, 0)
                                    : cairo_pattern_create_linear(0, 0, 0, h);
        // Stops are fractions of the length: 100 pixels with clear 2 and fade 8 give a = 0.02 and
        // b = 0.1, so 10 to 90 stays untouched. The cap at 0.5 keeps the mirrored stops in order
        // on small surfaces.
        const double a = std::min(0.5, clear / length);
        const double b = std::min(0.5, (clear + fade) / length);
        cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(p, a, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(p, b, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(p, 1 - b, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(p, 1 - a, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    }
    cairo_restore(cr);
}

}  // namespace artgen
