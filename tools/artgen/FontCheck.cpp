/*
 * Asks fontconfig which installed family would serve a bold request, and releases the font
 * libraries' caches at exit.
 */
#include "FontCheck.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

namespace artgen {

std::string MatchedFontFamily(const std::string& family) {
    std::string result;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>((family + ":bold").c_str()));
    if (!pattern) return result;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult status = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &status);
    FcChar8* name = nullptr;
    // The name points into match, so it is copied before match is destroyed.
    if (match && FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
        result = reinterpret_cast<const char*>(name);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return result;
}

void ReleaseFontCaches() {
    // Cairo first: its font caches hold fontconfig objects, which must go before FcFini.
    cairo_debug_reset_static_data();
    FcFini();
}

}  // namespace artgen
