/*
 * Checks greyscale conversion, edge extrusion and error reporting on tiny surfaces. Pixels are
 * written and read directly in memory, so the tests flush before access and mark the surface dirty
 * after writing.
 */
#include "Surface.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "TempFolder.h"

namespace artgen {
namespace {

// Returns a reference so tests can also write through it. The stride is in bytes, so the row is
// found before the cast to 32-bit pixels.
std::uint32_t& Pixel(cairo_surface_t* s, int x, int y) {
    unsigned char* row = cairo_image_surface_get_data(s) +
                         static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(s);
    return reinterpret_cast<std::uint32_t*>(row)[x];
}

TEST(SurfaceTest, GreyscaleUsesLuminanceAndKeepsAlpha) {
    Surface s = MakeSurface(4, 1);
    cairo_surface_flush(s.get());
    Pixel(s.get(), 0, 0) = 0xFFFF0000u;  // red
    Pixel(s.get(), 1, 0) = 0xFF00FF00u;  // green
    Pixel(s.get(), 2, 0) = 0x80000080u;  // half-transparent blue (premultiplied)
    Pixel(s.get(), 3, 0) = 0x00000000u;  // transparent
    cairo_surface_mark_dirty(s.get());
    Surface g = Greyscale(s.get());
    cairo_surface_flush(g.get());
    EXPECT_EQ(Pixel(g.get(), 0, 0), 0xFF4C4C4Cu);  // 0.299 * 255
    EXPECT_EQ(Pixel(g.get(), 1, 0), 0xFF969696u);  // 0.587 * 255
    // 14.59 rounds to 15, or 0x0F. The colour is already premultiplied, so it is weighted as
    // stored.
    EXPECT_EQ(Pixel(g.get(), 2, 0), 0x800F0F0Fu);  // 0.114 * 128, alpha kept
    EXPECT_EQ(Pixel(g.get(), 3, 0), 0x00000000u);
}

TEST(SurfaceTest, ExtrusionStopsAtTheSurfaceEdge) {
    Surface s = MakeSurface(6, 6);
    cairo_surface_flush(s.get());
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            Pixel(s.get(), x, y) = 0xFF112233u;
    cairo_surface_mark_dirty(s.get());
    // The 2 x 2 block grows by 2 pixels to cover columns and rows 0 to 3. To the left and above
    // there is no room, so writing there would leave the surface.
    ExtrudeEdges(s.get(), 0, 0, 2, 2, 2);
    cairo_surface_flush(s.get());
    EXPECT_EQ(Pixel(s.get(), 3, 3), 0xFF112233u) << "corner filled";
    EXPECT_EQ(Pixel(s.get(), 4, 0), 0u);
    EXPECT_EQ(Pixel(s.get(), 0, 4), 0u);
}

TEST(SurfaceTest, ReportsFilesThatCannotBeReadOrWritten) {
    testing::TempFolder folder;
    Surface s = MakeSurface(2, 2);
    // The parent folders do not exist, so the file cannot be created.
    EXPECT_THROW(WritePng(s.get(), folder.Path() / "no" / "such" / "x.png"), std::runtime_error);
    EXPECT_THROW(LoadPng(folder.Path() / "missing.png"), std::runtime_error);
    EXPECT_THROW(MakeSurface(0, 5), std::invalid_argument);
}

}  // namespace
}  // namespace artgen
