// One font face the interface can draw with, and the fallback chains built from them.
#pragma once

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {

using FaceId = int;  // index into FontChains::faces; kNoFace when no face fits
inline constexpr FaceId kNoFace = -1;

struct FontFace {
    std::string file;
    int index = 0;  // face inside a collection file (.ttc)
    std::string family;
    int weight = FC_WEIGHT_REGULAR;  // fontconfig's scale: regular 80, bold 200
    // Languages ("ar", "zh-cn", "ja", ...) fontconfig chose this face for; a text's language
    // hint moves these faces forward, so that Japanese gets Japanese forms of Chinese characters.
    std::vector<std::string> languages;
    // The code points fontconfig says the face has, to skip opening fonts that cannot help;
    // null means: ask the font itself.
    std::shared_ptr<FcCharSet> charset;

    bool IsBold() const { return weight >= FC_WEIGHT_DEMIBOLD; }
};

struct FontChains {
    std::vector<FontFace> faces;
    std::vector<FaceId> bold;     // search order for bold text, the primary face first
    std::vector<FaceId> regular;  // search order for regular text, the primary face first
};

}  // namespace platform
