#include "data/SavedJson.h"

#include <cmath>
#include <limits>

#include "data/DamagedSave.h"
#include "store/Prefs.h"

using platform::Prefs;

namespace {

// The deepest nesting of brackets outside strings.
int NestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
            deepest = std::max(deepest, ++depth);
        else if (c == ']' || c == '}')
            --depth;
    }
    return deepest;
}

SavedJson Damaged(std::string_view key, std::string why) {
    SavedJson s;
    s.state = SavedJson::State::Damaged;
    s.problem = std::string(key) + ": " + std::move(why);
    return s;
}

}  // namespace

SavedJson SavedJson::Read(std::string_view key, bool wantArray) {
    SavedJson s;
    if (!Prefs::HasKey(key)) {
        // A row the store could not read at all was set aside by the store: damage, not a
        // new player.
        if (std::string aside = DamagedSave::SetAsideAs(key); !aside.empty())
            return Damaged(key,
                           "could not be read from the settings file (kept as \"" + aside + "\")");
        return s;
    }
    std::string text = Prefs::GetString(key);
    if (text.empty()) {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        if (!std::isnan(Prefs::GetFloat(key, nan)))
            return Damaged(key, "holds a number instead of the saved progress text");
        // The game never saves nothing: an empty value is a save cut off or wiped.
        return Damaged(key, "is empty");
    }
    if (text.size() > kMaxBytes)
        return Damaged(key,
                       "is " + std::to_string(text.size()) + " bytes long, far beyond any save");
    if (NestingDepth(text) > kMaxDepth) return Damaged(key, "is nested too deeply to be a save");
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return Damaged(key, "is not valid JSON (cut short or overwritten?)");
    if (wantArray && !parsed.is_array()) return Damaged(key, "is not a JSON list");
    if (!wantArray && !parsed.is_object()) return Damaged(key, "is not a JSON object");
    // Every save writes all its rows and fields.
    if (parsed.empty()) return Damaged(key, wantArray ? "is an empty list" : "is an empty object");
    s.state = State::Present;
    s.value = std::move(parsed);
    return s;
}
