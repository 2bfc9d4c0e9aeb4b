// The loading screen's pictures. Each is a single PNG under resources/Textures/Loading/
// that the engine turns into one sprite named after the file (centred pivot, 100 px/unit).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "AtlasBuilder.h"

namespace artgen {

struct SingleImage {
    std::string name;  // file stem
    int width;
    int height;
    DrawFunction draw;
};

void DrawLoadingBackground(cairo_t* cr, double w, double h);
void DrawLoadingLogo(cairo_t* cr, double w, double h);
void DrawLoadingBarBack(cairo_t* cr, double w, double h);
void DrawLoadingBarFill(cairo_t* cr, double w, double h);
void DrawLoadingGlow(cairo_t* cr, double w, double h);

const std::vector<SingleImage>& LoadingImages();

// Draws one image and writes <folder>/<name>.png.
void WriteSingleImage(const SingleImage& image, const std::filesystem::path& folder);

}  // namespace artgen
