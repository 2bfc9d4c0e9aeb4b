/*
 * Decides which face draws a code point and hands out opened fonts. Resolve walks a fallback chain
 * and asks Provides, which opens the face at a small probe size unless fontconfig's coverage
 * already rules it out; Font scales the requested size and goes through Open, where the files are
 * opened. Probing, measuring and drawing share one bounded cache of open fonts, so any of these
 * calls may close a font handed out earlier. A face whose file fails to open is marked broken and
 * not tried again.
 */
#include "ui/text/FontLibrary.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "ui/text/FontDiscovery.h"
#include "ui/text/FontScale.h"

namespace platform {

namespace {

// Glyph coverage does not depend on size; this is the size a face is opened at to ask.
constexpr int kProbePixelSize = 16;
// Large enough that whole pixels measure proportions to within half a percent.
constexpr int kMeasurePixelSize = 200;

// Chain returns a reference, so the case without fonts needs an object that outlives the call.
const std::vector<FaceId> kEmptyChain;

}  // namespace

FontLibrary::FontLibrary() : FontLibrary(DiscoverFonts()) {}

FontLibrary::FontLibrary(FontChains chains) : chains_(std::move(chains)) {
    if (!ttf_.ok()) chains_ = {};
    // A weight with no chain borrows the other's, so Resolve may call chain.front() whenever
    // HasFonts is true.
    if (chains_.bold.empty()) chains_.bold = chains_.regular;
    if (chains_.regular.empty()) chains_.regular = chains_.bold;
    if (chains_.faces.empty() || chains_.bold.empty()) {
        Log::TellError(
            "Text: no usable font was found (install fonts-noto-core and "
            "fonts-noto-cjk); all text will be blank");
        // Faces that no chain reaches are dropped as well, because HasFonts looks only at the
        // faces.
        chains_ = {};
    }
    broken_.assign(chains_.faces.size(), false);
    scales_.assign(chains_.faces.size(), 0.0f);
}

// The map holds raw pointers, so they are closed here, before the members and with them ttf_ are
// destroyed.
FontLibrary::~FontLibrary() {
    for (auto& [key, open] : open_)
        TTF_CloseFont(open.font);
}

const std::vector<FaceId>& FontLibrary::Chain(bool bold) const {
    if (!HasFonts()) return kEmptyChain;
    return bold ? chains_.bold : chains_.regular;
}

FaceId FontLibrary::Primary(bool bold) const {
    const auto& chain = Chain(bold);
    return chain.empty() ? kNoFace : chain.front();
}

// Slot 0 means no language; the others count from 1 in the order first seen. Slots must never be
// renumbered, since the keys of resolved_ contain them.
int FontLibrary::LanguageSlot(std::string_view language) {
    if (language.empty()) return 0;
    for (std::size_t i = 0; i < languages_.size(); ++i) {
        if (languages_[i] == language) return static_cast<int>(i) + 1;
    }
    languages_.emplace_back(language);
    return static_cast<int>(languages_.size());
}

FaceId FontLibrary::Resolve(char32_t cp, bool bold, std::string_view language) {
    if (!HasFonts()) return kNoFace;
    // A code point fits in 21 bits, bold is bit 21 and the language slot starts at bit 22: a bold
    // "A" (0x41) with slot 1 gives 0x600041.
    const std::uint64_t key = static_cast<std::uint64_t>(cp) |
                              (static_cast<std::uint64_t>(bold) << 21) |
                              (static_cast<std::uint64_t>(LanguageSlot(language)) << 22);
    if (auto it = resolved_.find(key); it != resolved_.end()) return it->second;

    const auto& chain = Chain(bold);
    auto forLanguage = [&](FaceId id) {
        const auto& langs = Face(id).languages;
        return std::find(langs.begin(), langs.end(), language) != langs.end();
    };
    FaceId found = kNoFace;
    // The primary face is asked before the language pass, so Latin letters inside Japanese text
    // stay in the primary face.
    if (Provides(chain.front(), cp)) found = chain.front();
    for (std::size_t pass = 0; pass < 2 && found == kNoFace; ++pass) {
        // First pass: the faces picked for the text's language; second pass: everything.
        if (pass == 0 && language.empty()) continue;
        for (FaceId id : chain) {
            if ((pass == 0 && !forLanguage(id)) || !Provides(id, cp)) continue;
            found = id;
            break;
        }
    }
    // kNoFace is stored too, so a missing glyph costs one search per weight and language.
    resolved_.emplace(key, found);
    return found;
}

bool FontLibrary::Provides(FaceId face, char32_t cp) {
    if (face < 0 || static_cast<std::size_t>(face) >= chains_.faces.size()) return false;
    const FontFace& f = Face(face);
    // A "no" from the charset is final; a "yes" is still checked against the font itself.
    if (f.charset && !FcCharSetHasChar(f.charset.get(), cp)) return false;
    const std::uint64_t key = (static_cast<std::uint64_t>(face) << 21) | cp;
    if (auto it = provides_.find(key); it != provides_.end()) return it->second;
    TTF_Font* font = Open(face, kProbePixelSize, false);
    // A face that cannot be opened counts as lacking the glyph, which lets Resolve move on to the
    // next one.
    const bool has = font != nullptr && TTF_GlyphIsProvided32(font, cp) != 0;
    provides_.emplace(key, has);
    return has;
}

TTF_Font* FontLibrary::Font(FaceId face, int pixelSize, bool bold) {
    if (face < 0 || static_cast<std::size_t>(face) >= chains_.faces.size()) return nullptr;
    const bool synthetic = bold && !Face(face).IsBold();
    const float scale = SizeScale(face);
    // 20 pixels at a scale of 1.2 open the face at 24; the floor of 1 keeps tiny sizes from
    // rounding to 0.
    const int size =
        scale == 1.0f
            ? pixelSize
            : std::max(1, static_cast<int>(std::lround(static_cast<float>(pixelSize) * scale)));
    return Open(face, size, synthetic);
}

float FontLibrary::SizeScale(FaceId face) {
    if (face < 0 || static_cast<std::size_t>(face) >= scales_.size()) return 1;
    float& scale = scales_[static_cast<std::size_t>(face)];
    // text::SizeScale returns 1 or a value from 0.8 to 1.5, so 0 can stand for "not measured yet".
    if (scale == 0) scale = MeasureSizeScale(face);
    return scale;
}

float FontLibrary::MeasureSizeScale(FaceId face) {
    const FontFace& f = Face(face);
    if (f.languages.empty()) return 1;
    // The face is compared with the primary of its own weight, whatever weight the text asked for.
    const FaceId primary = Primary(f.IsBold());
    if (primary == kNoFace || primary == face) return 1;
    // Open one after the other: the pointer of the first may not outlive the second opening.
    const float primaryHeight = text::XHeight(Open(primary, kMeasurePixelSize, false));
    const float faceHeight = text::ReadingHeight(Open(face, kMeasurePixelSize, false), f.languages);
    return text::SizeScale(primaryHeight, faceHeight);
}

TTF_Font* FontLibrary::Open(FaceId face, int pixelSize, bool synthetic) {
    if (face < 0 || static_cast<std::size_t>(face) >= chains_.faces.size()) return nullptr;
    const auto faceIndex = static_cast<std::size_t>(face);
    if (broken_[faceIndex]) return nullptr;
    const FontFace& f = chains_.faces[faceIndex];
    const FontKey key{face, pixelSize, synthetic};
    if (auto it = open_.find(key); it != open_.end()) {
        // splice moves the node without invalidating iterators, so the one stored in the map stays
        // good.
        lru_.splice(lru_.begin(), lru_, it->second.lru);
        return it->second.font;
    }

    // SDL_ttf's sizes are points at 72 dpi, which is pixels per em.
    TTF_Font* font = TTF_OpenFontIndex(f.file.c_str(), pixelSize, f.index);
    if (font == nullptr) {
        spdlog::error("Text: cannot open font '{}' (face {} of {}): {}; skipping it", f.family,
                      f.index, f.file, TTF_GetError());
        broken_[faceIndex] = true;
        return nullptr;
    }
    if (synthetic) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // Light hinting keeps glyph shapes true to the design at interface sizes.
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // Evicting after a successful open but before the insertion keeps the limit and never picks
    // the new font as victim.
    if (open_.size() >= kMaxOpenFonts) CloseLeastRecentlyUsed();
    lru_.push_front(key);
    open_.emplace(key, OpenFont{font, lru_.begin()});
    return font;
}

void FontLibrary::CloseLeastRecentlyUsed() {
    // Copied because pop_back destroys the node. The list must not be empty; it holds the same
    // keys as open_.
    const FontKey victim = lru_.back();
    lru_.pop_back();
    auto it = open_.find(victim);
    TTF_CloseFont(it->second.font);
    open_.erase(it);
}

}  // namespace platform
