// The fonts of the interface: finds them once through fontconfig, opens each face lazily per
// pixel size, and says which face draws a code point (the first in the fallback chain that has
// a glyph for it). A face chosen for a language is drawn scaled so that it reads as large as the
// primary face at the same size (ui/text/FontScale.h). Main thread only.
#pragma once

#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "ui/text/FontFace.h"
#include "ui/text/TtfSession.h"

namespace platform {

class FontLibrary {
  public:
    // Discovers the installed fonts through fontconfig.
    FontLibrary();
    // Uses the given faces and chains, for a game that ships its own fonts, or for tests.
    explicit FontLibrary(FontChains chains);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // False when no font at all was found (logged once); every text then renders empty.
    bool HasFonts() const { return !chains_.faces.empty(); }

    std::size_t FaceCount() const { return chains_.faces.size(); }
    const FontFace& Face(FaceId id) const { return chains_.faces.at(static_cast<std::size_t>(id)); }
    const std::vector<FaceId>& Chain(bool bold) const;
    FaceId Primary(bool bold) const;

    // The face that draws `cp`: the primary face if it has the glyph, then the faces chosen for
    // `language` (a fontconfig language tag such as "ja" or "zh-cn"; may be empty), then the
    // rest of the chain. kNoFace when no installed font has the glyph.
    FaceId Resolve(char32_t cp, bool bold, std::string_view language);

    // Whether the face has a real glyph for `cp` (fontconfig's coverage, confirmed by SDL_ttf).
    bool Provides(FaceId face, char32_t cp);

    // The face opened for text of `pixelSize` pixels per em (scaled by SizeScale), bold
    // synthesised when the face itself is not bold. Null if its file cannot be opened (logged
    // once). The library keeps a bounded number of fonts open, so the pointer is valid only until
    // the next call that opens a font.
    TTF_Font* Font(FaceId face, int pixelSize, bool bold);

    // What the face's size is multiplied by: 1 for the primary faces and for faces chosen for
    // no language, the measured match for the others. Measured once per face.
    float SizeScale(FaceId face);

    std::size_t OpenFontCount() const { return open_.size(); }

    static constexpr std::size_t kMaxOpenFonts = 64;

  private:
    using FontKey = std::tuple<FaceId, int, bool>;  // face, pixel size, synthetic bold
    struct OpenFont {
        TTF_Font* font;
        std::list<FontKey>::iterator lru;
    };

    int LanguageSlot(std::string_view language);
    void CloseLeastRecentlyUsed();
    TTF_Font* Open(FaceId face, int pixelSize, bool synthetic);
    float MeasureSizeScale(FaceId face);

    TtfSession ttf_;  // declared first so it outlives every open font
    FontChains chains_;
    std::vector<bool> broken_;   // per face: its file failed to open
    std::vector<float> scales_;  // per face: its size scale, 0 until measured
    std::map<FontKey, OpenFont> open_;
    std::list<FontKey> lru_;  // most recently used first
    std::vector<std::string> languages_;
    std::unordered_map<std::uint64_t, FaceId> resolved_;
    std::unordered_map<std::uint64_t, bool> provides_;
};

}  // namespace platform
