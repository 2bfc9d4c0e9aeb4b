// Choosing the language and loading its texts from "Configs/Language".
#include "data/Languages.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/Log.h"
#include "data/DBManager.h"
#include "data/DamagedSave.h"
#include "data/DecimalText.h"
#include "data/GameDataUtils.h"
#include "data/SystemLanguage.h"
#include "resources/Resources.h"
#include "store/Prefs.h"
#include "ui/LayoutDirection.h"
#include "ui/Text.h"
#include "ui/text/CaseMapping.h"

using platform::Log;

namespace {

// One key for StoredLanguage, StoreLanguage and LoadlanguageInfor; they must agree on it, or a
// chosen language would not be found at the next start.
constexpr std::string_view kStoredLanguageKey = "mLanguage";
constexpr std::string_view kLanguageResource = "Configs/Language";

struct SystemLanguageCode {
    std::string_view systemLanguage;
    std::string_view code;
};

// Every other system language plays in Chinese.
constexpr SystemLanguageCode kSystemLanguageCodes[] = {
    {"Arabic", "AR"}, {"Dutch", "NED"},   {"English", "EN"}, {"French", "FR"},
    {"German", "DE"}, {"Japanese", "JP"}, {"Korean", "KR"},  {"Russian", "RU"},
};

}  // namespace

// The match is exact and case-sensitive: "en" and the empty text are no codes, so StoredLanguage
// treats neither as a choice.
bool IsLanguageCode(std::string_view code) {
    return std::find(kLanguageCodes.begin(), kLanguageCodes.end(), code) != kLanguageCodes.end();
}

// Names are compared whole, so "German" gives "DE" but "german" falls through to "CN", as does an
// empty name.
std::string LanguageCodeOf(std::string_view systemLanguage) {
    for (const SystemLanguageCode& entry : kSystemLanguageCodes)
        if (entry.systemLanguage == systemLanguage) return std::string(entry.code);
    return "CN";
}

std::string CjkLanguageHint(std::string_view code) {
    if (code == "CN") return "zh-cn";
    if (code == "JP") return "ja";
    if (code == "KR") return "ko";
    return "";
}

// The tags need a table because lower-casing the code is not enough: "JP" is "ja" and "NED" is
// "nl". A code outside the table gets "en", whereas LanguageCodeOf falls back to Chinese.
std::string LanguageTag(std::string_view code) {
    static constexpr std::pair<std::string_view, std::string_view> kTags[] = {
        {"EN", "en"}, {"CN", "zh"}, {"JP", "ja"}, {"KR", "ko"},  {"DE", "de"},
        {"FR", "fr"}, {"RU", "ru"}, {"AR", "ar"}, {"NED", "nl"},
    };
    for (const auto& [c, tag] : kTags)
        if (c == code) return std::string(tag);
    return "en";
}

bool ReadsRightToLeft(std::string_view code) {
    return code == "AR";
}

// The language is read at the time of the call, so a heading kept by the caller has to be made
// again after the language changes.
std::string UpperInLanguage(std::string_view text) {
    return platform::text::ToUpper(text, LanguageTag(GameDataUtils::CurrentLanguage));
}

std::string StoredLanguage() {
    using platform::Prefs;
    if (!Prefs::HasKey(kStoredLanguageKey)) return {};
    const std::string stored = Prefs::GetString(kStoredLanguageKey);
    if (IsLanguageCode(stored)) return stored;
    std::string why;
    // NaN serves as the default because no ordinary number equals it: when the text is empty, a
    // result other than NaN means a number is stored, even if that number is 0.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    if (!stored.empty())
        why = "holds \"" + DecimalText::Excerpt(stored) + "\", none of the game's languages";
    else if (!std::isnan(Prefs::GetFloat(kStoredLanguageKey, nan)))
        why = "holds a number where a language code belongs";
    else
        return {};  // saved empty: no language chosen yet
    const std::string key(kStoredLanguageKey);
    const std::string aside = DamagedSave::SetAside(key, key + " " + why);
    Log::TellError("the stored language is damaged: \"" + key + "\" " + why + ". It is kept as \"" +
                   aside + "\" and the system language is used instead");
    // Committed at once, as a damaged progress key is.
    if (!Prefs::Save())
        Log::Error("the settings store could not save moving \"" + key + "\" aside");
    // Damage ends like a missing choice: the empty result sends ChooseLanguageFirst on to the
    // system language.
    return {};
}

// The code is stored unchecked, so pass one of kLanguageCodes; StoredLanguage would set any other
// text aside as damage. Neither CurrentLanguage nor the loaded texts change here.
void StoreLanguage(std::string_view code) {
    StoredLanguage();  // a damaged value is kept aside, not written over
    platform::Prefs::SetString(kStoredLanguageKey, code);
}

// A stored choice wins over the system language, which is asked for only when StoredLanguage
// returns nothing.
void DBManager::ChooseLanguageFirst() {
    const std::string stored = StoredLanguage();
    if (!stored.empty()) {
        GameDataUtils::CurrentLanguage = stored;
        return;
    }
    ChooseLanguageFirst(SystemLanguageName());
}

// Sets the code only. LoadlanguageInfor has to run afterwards, since it picks the text column by
// CurrentLanguage.
void DBManager::ChooseLanguageFirst(const std::string& _lang) {
    GameDataUtils::CurrentLanguage = LanguageCodeOf(_lang);
}

// Reads CurrentLanguage throughout, so the language must be chosen before the call. Each
// successful load replaces all seven text maps together.
void DBManager::LoadlanguageInfor() {
    const std::string resource(kLanguageResource);
    std::shared_ptr<const nlohmann::json> tables = platform::Resources::LoadJson(resource);
    // A missing or unreadable resource is logged by the loader; the texts stay as they were.
    if (tables && !tables->is_object())
        Log::Error(resource + ".json is not a JSON object; the texts stay as they were");
    if (tables && tables->is_object()) {
        // A table that is missing or no array yields an empty map, so one bad table costs its own
        // texts and the others still load.
        auto table = [&](const char* name) {
            auto it = tables->find(name);
            if (it == tables->end() || !it->is_array()) {
                Log::Error(resource + ".json has no array \"" + name + "\"; its texts are missing");
                return TextMap{};
            }
            return Loadinfor(*it);
        };
        // Filled apart from the store and moved in whole, so no text of the previous language is
        // left among the new ones.
        LanguageInfor infor;
        infor.VehicleInfor = table("Vehicle");
        infor.Upgrades = table("Upgrades");
        infor.Boosts = table("Boosts");
        infor.Shop = table("Shop");
        infor.Settings = table("Settings");
        infor.Achievements = table("Achievements");
        // The name must match the resource letter for letter. GetUnitLanguageStr looks its words
        // up in this map.
        infor.UnitStr = table("unti");
        GameDataUtils::_languageInfor = std::move(infor);
    }
    // This and the two calls below run even when the tables could not be read. It also stores a
    // language that came from the system, so later starts find it through StoredLanguage and no
    // longer follow the system setting.
    platform::Prefs::SetString(kStoredLanguageKey, GameDataUtils::CurrentLanguage);
    // Chinese characters take the forms of the language being read, and an Arabic reader gets
    // the interface mirrored (laid out again at once when the language changes in play).
    platform::Text::SetLanguageHint(CjkLanguageHint(GameDataUtils::CurrentLanguage));
    platform::LayoutDirection::SetRightToLeft(ReadsRightToLeft(GameDataUtils::CurrentLanguage));
}

// Builds one map for the current language from an array of entries, each holding an "ID" and one
// text per language code. A bad entry is logged and skipped, so the rest of the table survives.
TextMap DBManager::Loadinfor(const nlohmann::json& jarr) {
    TextMap texts;
    if (!jarr.is_array()) {
        Log::Error("a language table is not a JSON array; it has no texts");
        return texts;
    }
    const std::string& language = GameDataUtils::CurrentLanguage;
    for (std::size_t i = 0; i < jarr.size(); ++i) {
        const nlohmann::json& entry = jarr[i];
        const std::string where = "language entry " + std::to_string(i);
        if (!entry.is_object()) {
            Log::Error(where + " is not a JSON object; skipped");
            continue;
        }
        auto id = entry.find("ID");
        if (id == entry.end() || !id->is_string()) {
            Log::Error(where + " has no text \"ID\"; skipped");
            continue;
        }
        const std::string& key = id->get_ref<const std::string&>();
        // The first entry with an ID wins; later ones are logged and dropped.
        if (texts.count(key) != 0) {
            Log::Error("数据表存在相同ID ------- " + key);
            continue;
        }
        std::string text;
        // An entry without this language's column is still added, with empty text and no log line.
        // For example, {"ID": "a", "EN": "x"} read in "FR" gives "a" an empty text.
        auto column = entry.find(language);
        if (column != entry.end()) {
            if (column->is_string())
                text = column->get<std::string>();
            else
                Log::Error(where + " (\"" + key + "\"): its \"" + language +
                           "\" text is not a string; it shows empty");
        }
        texts.emplace(key, std::move(text));
    }
    return texts;
}

// The fallback covers absent keys only: a key whose text is empty returns the empty text. Looking
// up with find keeps unknown keys from being added to the map.
std::string GameDataUtils::GetUnitLanguageStr(const std::string& key) {
    const TextMap& texts = _languageInfor.UnitStr;
    auto it = texts.find(key);
    return it != texts.end() ? it->second : key;
}
