// The tab panels' headings in capitals, by each of the nine languages' own rules.
#include <gtest/gtest.h>
#include <unicode/uchar.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <string>

#include "data/GameDataUtils.h"
#include "data/Languages.h"
#include "ui/text/Utf8.h"

namespace {

using nlohmann::json;

// IDs in the language table, not the headings themselves: "Vehicle" stands for "VEHICLES" in
// English.
const char* const kTitleKeys[] = {"Setting", "Shop", "Boost", "Upgrades", "Vehicle"};

class TitleCaseTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Saved before the first assertion, because TearDown runs even when SetUp fails and would
        // otherwise set an empty language.
        saved_ = GameDataUtils::CurrentLanguage;
        std::ifstream in(std::string(SCRAPLINE_SOURCE_RESOURCES) + "/Configs/Language.json");
        ASSERT_TRUE(in) << "Configs/Language.json is missing";
        // Without exceptions a syntax error gives a discarded value, which is not an object, so
        // the next assertion reports it.
        const json table = json::parse(in, nullptr, /*allow_exceptions=*/false);
        ASSERT_TRUE(table.is_object() && table.contains("unti"));
        for (const json& entry : table["unti"])
            for (const char* key : kTitleKeys)
                if (entry.value("ID", "") == key) titles_[key] = entry;
    }
    void TearDown() override { GameDataUtils::CurrentLanguage = saved_; }

    // UpperInLanguage receives just the text and takes its rules from CurrentLanguage, so the
    // language is set first. A title absent from the table throws; one without this language gives
    // an empty string.
    std::string Heading(const char* code, const char* key) {
        GameDataUtils::CurrentLanguage = code;
        return UpperInLanguage(titles_.at(key).value(code, ""));
    }

    std::map<std::string, json> titles_;
    std::string saved_;
};

TEST_F(TitleCaseTest, TitlesAreUpperCasedByTheirLanguagesRules) {
    // Accents survive in capitals, as in "VÉHICULES". Chinese, Japanese, Korean and Arabic have no
    // letter case, so their titles come back unchanged.
    const struct {
        const char* code;
        const char* key;
        const char* heading;
    } cases[] = {
        {"EN", "Vehicle", "VEHICLES"},       {"FR", "Vehicle", "VÉHICULES"},
        {"FR", "Upgrades", "AMÉLIORATIONS"}, {"FR", "Setting", "PARAMÈTRES"},
        {"RU", "Vehicle", "МАШИНЫ"},         {"RU", "Setting", "НАСТРОЙКИ"},
        {"DE", "Setting", "EINSTELLUNGEN"},  {"NED", "Shop", "WINKEL"},
        {"CN", "Vehicle", "车辆"},           {"JP", "Upgrades", "強化"},
        {"KR", "Setting", "설정"},           {"AR", "Vehicle", "المركبات"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Heading(c.code, c.key), c.heading) << c.code << " " << c.key;
}

TEST_F(TitleCaseTest, NoHeadingInAnyLanguageKeepsALowerCaseLetter) {
    for (std::string_view code : kLanguageCodes) {
        for (const char* key : kTitleKeys) {
            const std::string heading = Heading(std::string(code).c_str(), key);
            // An empty heading would pass the loop below without a single check, so a missing
            // translation has to fail here.
            ASSERT_FALSE(heading.empty()) << code << " " << key;
            // u_islower judges whole code points; the separate bytes of a letter such as "é" would
            // tell it nothing.
            for (char32_t cp : platform::text::DecodeUtf8(heading))
                EXPECT_FALSE(u_islower(static_cast<UChar32>(cp)))
                    << code << " " << key << ": " << heading;
        }
    }
}

}  // namespace
