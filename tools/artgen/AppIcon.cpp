/*
 * Draws the application icon, a navy badge with the crusher picture on it, and lists it as a
 * single image to be made.
 */
#include "AppIcon.h"

#include "IconKit.h"
#include "MainInterfaceArt.h"
#include "Paint.h"

namespace artgen {

void DrawAppIcon(cairo_t* cr, double w, double h) {
    // At a width of 256 the inset is 10.24 and the radius 51.2.
    const double inset = w * 0.04, radius = w * 0.2;
    auto badge = [&](cairo_t* c) {
        RoundedRectPath(c, inset, inset, w - 2 * inset, h - 2 * inset, radius);
    };
    InkOutline(cr, badge, w * 0.035);
    RampFill(cr, badge, icon::kNavy, inset, h - inset);
    GlossBand(cr, badge, inset, h * 0.38, 0.18);
    // The crusher, as large as the badge lets it be.
    cairo_save(cr);
    // Shifting by a tenth centres a picture of eight tenths.
    cairo_translate(cr, w * 0.1, h * 0.1);
    DrawCrushIcon(cr, w * 0.8, h * 0.8);
    cairo_restore(cr);
}

const std::vector<SingleImage>& AppIconImages() {
    static const std::vector<SingleImage> kImages = {
        {"scrapline", 256, 256, DrawAppIcon},
    };
    return kImages;
}

}  // namespace artgen
