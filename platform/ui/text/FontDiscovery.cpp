/*
 * Asks fontconfig for the installed faces and builds two fallback chains, bold and regular. A
 * chain starts with the primary face, goes on with at most one face for each queried language and
 * ends with what else the general query offers. Chains hold ids that index one shared list of
 * faces, so a face used in several places is described once. What is kept is copied or
 * reference-counted, so it outlives the font sets it came from.
 */
#include "ui/text/FontDiscovery.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace platform {

namespace {

// Passed on as a C string through data(), so it must stay a whole, null-terminated literal.
constexpr std::string_view kPrimaryFamily = "Noto Sans";

// For each language: the families that suit the interface's look best, tried before whatever
// else fontconfig offers for that language. The order also decides which face draws Chinese
// characters when a text gives no language hint.
struct LanguageQuery {
    const char* language;
    std::initializer_list<const char*> families;
};
const LanguageQuery kLanguageQueries[] = {
    {"ar", {"Noto Sans Arabic", "Noto Naskh Arabic"}},
    {"he", {"Noto Sans Hebrew"}},
    {"zh-cn", {"Noto Sans CJK SC"}},
    {"ja", {"Noto Sans CJK JP"}},
    {"ko", {"Noto Sans CJK KR"}},
    {"ru", {"Noto Sans"}},
};

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;
struct FontSetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
using FontSetPtr = std::unique_ptr<FcFontSet, FontSetDeleter>;

// The text belongs to the pattern, so it is copied; a missing property gives an empty string.
std::string StringOf(FcPattern* p, const char* object) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(p, object, 0, &value) != FcResultMatch || value == nullptr) return {};
    return reinterpret_cast<const char*>(value);
}

int IntOf(FcPattern* p, const char* object, int fallback) {
    int value = fallback;
    // A missing property leaves `value` at the fallback, so the result code is not needed.
    FcPatternGetInteger(p, object, 0, &value);
    return value;
}

// fontconfig's list of faces for a pattern, best first.
FontSetPtr Sorted(std::initializer_list<const char*> families, const char* language, int weight,
                  bool trim) {
    PatternPtr pattern(FcPatternCreate());
    for (const char* family : families) {
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    }
    // Added last, so that it ranks below the families asked for.
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    if (language != nullptr) {
        FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>(language));
    }
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    // FcFontSort expects both substitutions to have been made: first the configuration's rules,
    // then defaults for what is still unset.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    // Trimming drops fonts that add no characters to those ahead of them. The result can be null,
    // which callers check.
    return FontSetPtr(
        FcFontSort(nullptr, pattern.get(), trim ? FcTrue : FcFalse, nullptr, &result));
}

bool Supports(FcPattern* font, const char* language, bool exactTerritory) {
    FcLangSet* langs = nullptr;
    if (FcPatternGetLangSet(font, FC_LANG, 0, &langs) != FcResultMatch) return false;
    const FcLangResult r = FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>(language));
    // Without `exactTerritory`, a font for the same language in another territory also counts.
    return r == FcLangEqual || (!exactTerritory && r == FcLangDifferentTerritory);
}

bool IsUsableOutline(FcPattern* font) {
    // Taken as an outline font when the pattern does not say.
    FcBool outline = FcTrue;
    FcPatternGetBool(font, FC_OUTLINE, 0, &outline);
    return outline == FcTrue && !StringOf(font, FC_FILE).empty();
}

class ChainBuilder {
  public:
    explicit ChainBuilder(FontChains& chains) : chains_(chains) {}

    // Adds the face to the chain unless it is already in it; returns its id.
    FaceId Add(std::vector<FaceId>& chain, FcPattern* font, const char* language) {
        const std::string file = StringOf(font, FC_FILE);
        const int index = IntOf(font, FC_INDEX, 0);
        FaceId id = kNoFace;
        for (std::size_t i = 0; i < chains_.faces.size(); ++i) {
            // File and index together identify a face, since one collection file can hold several.
            if (chains_.faces[i].file == file && chains_.faces[i].index == index) {
                id = static_cast<FaceId>(i);
            }
        }
        if (id == kNoFace) {
            FontFace face;
            face.file = file;
            face.index = index;
            face.family = StringOf(font, FC_FAMILY);
            face.weight = IntOf(font, FC_WEIGHT, FC_WEIGHT_REGULAR);
            FcCharSet* charset = nullptr;
            if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) == FcResultMatch && charset) {
                // FcCharSetCopy takes a reference of its own to the set, which the deleter gives
                // back.
                face.charset.reset(FcCharSetCopy(charset), FcCharSetDestroy);
            }
            chains_.faces.push_back(std::move(face));
            id = static_cast<FaceId>(chains_.faces.size() - 1);
        }
        // Fetched only after the push_back above, which may move the faces. A face already known
        // still gains the language.
        auto& langs = chains_.faces[static_cast<std::size_t>(id)].languages;
        if (language != nullptr && std::find(langs.begin(), langs.end(), language) == langs.end()) {
            langs.emplace_back(language);
        }
        // A face already in this chain keeps its earlier, higher place.
        if (std::find(chain.begin(), chain.end(), id) == chain.end()) chain.push_back(id);
        return id;
    }

  private:
    FontChains& chains_;
};

void BuildChain(ChainBuilder& builder, std::vector<FaceId>& chain, int weight,
                const char* weightName) {
    FontSetPtr general = Sorted({kPrimaryFamily.data()}, nullptr, weight, true);
    FcPattern* primary = nullptr;
    if (general) {
        for (int i = 0; i < general->nfont && primary == nullptr; ++i) {
            if (IsUsableOutline(general->fonts[i])) primary = general->fonts[i];
        }
    }
    // With nothing usable the chain stays empty. Past this point `general` cannot be null, which
    // the last loop relies on.
    if (primary == nullptr) return;
    builder.Add(chain, primary, nullptr);
    if (StringOf(primary, FC_FAMILY) != kPrimaryFamily) {
        spdlog::warn("Text: {} is not installed; {} text uses {} instead", kPrimaryFamily,
                     weightName, StringOf(primary, FC_FAMILY));
    }

    for (const LanguageQuery& query : kLanguageQueries) {
        // Untrimmed, because trimming could drop the very font that supports the language if fonts
        // ahead of it cover its characters.
        FontSetPtr sorted = Sorted(query.families, query.language, weight, false);
        FcPattern* best = nullptr;
        // The whole list is searched for an exact match first; a font for another territory is
        // taken only if there is none.
        for (bool exact : {true, false}) {
            for (int i = 0; sorted && i < sorted->nfont && best == nullptr; ++i) {
                FcPattern* font = sorted->fonts[i];
                if (IsUsableOutline(font) && Supports(font, query.language, exact)) best = font;
            }
        }
        if (best != nullptr) {
            builder.Add(chain, best, query.language);
        } else {
            spdlog::warn(
                "Text: fontconfig has no font for language '{}'; its text may show "
                "missing glyphs",
                query.language);
        }
    }

    // Add leaves faces already in the chain where they are, so the rest follow in fontconfig's
    // order.
    for (int i = 0; i < general->nfont; ++i) {
        if (IsUsableOutline(general->fonts[i])) builder.Add(chain, general->fonts[i], nullptr);
    }
}

}  // namespace

FontChains DiscoverFonts() {
    FontChains chains;
    if (FcInit() != FcTrue) {
        spdlog::error("Text: fontconfig could not load its configuration; no text will show");
        return chains;
    }
    ChainBuilder builder(chains);
    // Both calls share the builder, so the regular chain reuses faces the bold one has already
    // listed.
    BuildChain(builder, chains.bold, FC_WEIGHT_BOLD, "bold");
    BuildChain(builder, chains.regular, FC_WEIGHT_REGULAR, "regular");
    return chains;
}

}  // namespace platform
