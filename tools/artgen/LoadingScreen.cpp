/*
 * Lists the loading pictures with their sizes and draw functions, and turns one entry into a PNG
 * by painting it on a fresh surface of that size and saving the result.
 */
#include "LoadingScreen.h"

#include <stdexcept>

#include "Surface.h"

namespace artgen {

const std::vector<SingleImage>& LoadingImages() {
    static const std::vector<SingleImage> kImages{
        {"loading_bg", 1080, 1920, DrawLoadingBackground},
        {"loading_logo", 1000, 400, DrawLoadingLogo},
        {"loading_bar_back", 800, 70, DrawLoadingBarBack},
        {"loading_bar_fill", 800, 70, DrawLoadingBarFill},
        {"loading_glow", 512, 512, DrawLoadingGlow},
    };
    return kImages;
}

void WriteSingleImage(const SingleImage& image, const std::filesystem::path& folder) {
    Surface surface = MakeSurface(image.width, image.height);
    {
        Context cr = MakeContext(surface.get());
        image.draw(cr.get(), image.width, image.height);
        // A cairo context keeps its first error and ignores the drawing that follows, so one check
        // here covers the whole picture before anything is written.
        if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
            throw std::runtime_error("drawing " + image.name +
                                     " failed: " + cairo_status_to_string(cairo_status(cr.get())));
    }
    std::filesystem::create_directories(folder);
    WritePng(surface.get(), folder / (image.name + ".png"));
}

}  // namespace artgen
