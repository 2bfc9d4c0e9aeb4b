// Rendering a drawing and reading its pixels back, for the checks on the game's art.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "AtlasBuilder.h"
#include "Atlases.h"
#include "Surface.h"

namespace artgen::testing {

// The flush finishes pending drawing, so that the raw pixel reads below see it.
inline Surface Render(const DrawFunction& draw, int w, int h) {
    Surface s = MakeSurface(w, h);
    Context cr = MakeContext(s.get());
    draw(cr.get(), w, h);
    cairo_surface_flush(s.get());
    return s;
}

// Premultiplied ARGB of one pixel.
inline std::uint32_t Pixel(cairo_surface_t* s, int x, int y) {
    // The stride is in bytes, so the row is found with a byte pointer and only then read as 32-bit
    // pixels. Nothing checks the range: x and y must lie inside the surface.
    const unsigned char* row = cairo_image_surface_get_data(s) +
                               static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(s);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

inline int Alpha(cairo_surface_t* s, int x, int y) {
    return static_cast<int>(Pixel(s, x, y) >> 24);
}

// Channel 0 is blue, 1 green, 2 red and 3 alpha: channel 1 of 0xFF336699 is 0x66, or 102.
inline int Channel(std::uint32_t p, int c) {
    return static_cast<int>((p >> (8 * c)) & 0xFF);
}

// Largest difference of any channel between two pixels.
inline int Difference(std::uint32_t a, std::uint32_t b) {
    // For 0xFF102030 and 0xFF132530 the channels differ by 0, 5, 3 and 0, so the result is 5.
    int most = 0;
    for (int c = 0; c < 4; ++c)
        most = std::max(most, std::abs(Channel(a, c) - Channel(b, c)));
    return most;
}

// An unknown name fails the test without stopping it, and the caller goes on with an empty
// builder.
inline AtlasBuilder BuildAtlas(const std::string& name) {
    for (const AtlasDefinition& d : AllAtlases()) {
        if (d.name != name) continue;
        AtlasBuilder atlas;
        d.addSprites(atlas);
        return atlas;
    }
    ADD_FAILURE() << "no atlas " << name;
    return AtlasBuilder{};
}

inline const SpriteSource* FindSprite(const AtlasBuilder& atlas, const std::string& name) {
    for (const SpriteSource& s : atlas.Sprites())
        if (s.name == name) return &s;
    return nullptr;
}

}  // namespace artgen::testing
