// Look-check pictures for people: a contact sheet of everything generated, the loading
// screen put together, and a sheet next to its grey-out.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Surface.h"

namespace artgen {

struct PreviewItem {
    std::string label;
    Surface image;
};

// Lays the images out in rows on a checkerboard, each scaled to fit a cell, and labels them.
Surface ContactSheet(const std::vector<PreviewItem>& items);

// The loading screen as the game shows it, from the PNGs in `loadingFolder`, with the bar
// filled to `progress` (0..1) and the glow at that strength.
Surface ComposeLoadingScreen(const std::filesystem::path& loadingFolder, double progress);

// The sheet on the left, its greyscale (luminance, alpha kept) on the right.
Surface GreyComparison(cairo_surface_t* sheet);

}  // namespace artgen
