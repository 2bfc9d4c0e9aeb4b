// Owning handles for cairo image surfaces and contexts, and the pixel-level helpers the
// generator needs (copying, greying, writing PNGs).
#pragma once

#include <cairo.h>

#include <filesystem>
#include <memory>

namespace artgen {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;
using Context = std::unique_ptr<cairo_t, ContextDeleter>;

// A transparent premultiplied ARGB32 surface; throws std::runtime_error if cairo fails.
Surface MakeSurface(int width, int height);
Context MakeContext(cairo_surface_t* surface);
Surface LoadPng(const std::filesystem::path& file);

// Writes the surface as PNG (cairo un-premultiplies); throws naming the file on failure.
void WritePng(cairo_surface_t* surface, const std::filesystem::path& file);

// Copies `source` into `target` with its top-left at (x, y), raw pixels (no blending).
void CopyPixels(cairo_surface_t* source, cairo_surface_t* target, int x, int y);

// Repeats the outermost rows and columns of the w x h block at (x, y) `amount` pixels
// outwards, so bilinear sampling at a sprite's edge never picks up its neighbour.
void ExtrudeEdges(cairo_surface_t* target, int x, int y, int w, int h, int amount);

// Luminance weights of the interface's grey-out (Rec. 601, the common choice for UI greys).
inline constexpr double kGreyRed = 0.299;
inline constexpr double kGreyGreen = 0.587;
inline constexpr double kGreyBlue = 0.114;

// A copy of the surface turned to its luminance, alpha kept.
Surface Greyscale(cairo_surface_t* source);

}  // namespace artgen
