// The shipped translations: every text the game looks up, in all nine languages.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/Log.h"
#include "data/DBManager.h"
#include "data/GameDataUtils.h"
#include "data/Languages.h"
#include "resources/Resources.h"
#include "store/Prefs.h"

namespace {

using nlohmann::json;

// Every ID the lists look up and every key the screens pass to GetUnitLanguageStr.
const std::map<std::string, std::vector<std::string>> kRequiredIds = {
    {"Vehicle",
     {"Car1", "Car2", "Car3", "Car4", "Car5", "Car6", "Car7", "Car8", "Car9", "Car10", "Car11",
      "Car12", "Car13", "Car14", "Car15"}},
    {"Upgrades",
     {"OutputEfficiency", "PressSpeed", "PressSize", "CrusherSpeed", "CrusherSize", "TeethNumber",
      "TeethSize", "Gravity", "TeethClipPos", "NormalBallCollider"}},
    {"Boosts",
     {"FastCash2H", "FreeGem", "FastCash24H", "FastCash3D", "FastCash7D", "CashX2", "CashX4",
      "CashX8", "CashX16", "CashX32"}},
    {"Shop", {"FreeGem"}},
    {"Settings", {"Recovery", "Privacy", "Notation", "Hotkeys", "Statistics", "SaveCode"}},
    {"Achievements",
     {"Curshed", "TapAndBreak", "GatherIncome", "LifeTimeCash", "TimeInApp", "BoostTime"}},
    {"unti",
     {// main screen
      "Gather", "Boost", "PRICE", "Shop", "Upgrades", "Vehicle", "LEVEL",
      // what the numbers of the list rows are
      "RowWorth", "RowLevel",
      // the tutorial's sentences
      "Guide_OpenVehicles", "Guide_BuyFirst", "Guide_TapVehicle", "Guide_Collect", "Guide_Gather",
      // video offers and buttons
      "Watch", "Loading...", "Loading", "FREE", "Free", "Get", "MAX", "MIN",
      // gather panel
      "UIGather_0", "UIGather_1", "Done!",
      // truck
      "TRUCK", "ARRIVE", "UITruck_0", "UITruck_1", "UITruck_2", "UITruck_3", "UITruck_4",
      "UITruck_5",
      // achievements, dashboard, buff views
      "Achievements", "Close", "Recycling Price", "UIDashboard_0", "Infinite",
      // level-up panel
      "UILevelUpgrade_0", "UILevelUpgrade_1", "UILevelUpgrade_2",
      // settings and rating panels
      "Setting", "PRIVACY", "SOUND", "LANGUAGE", "Language", "EVALUATE", "UIGuidedScore_0",
      "UIGuidedScore_1", "UIGuidedScore_2", "NEXT TIME", "SUGGESTION", "Send", "FOLLOW US",
      "UITruck_Tips", "Recovery_None",
      // agreement panel, web addresses
      "EUAgreement_Title", "EUAgreement_Message", "EUAgreement_Terms", "EUAgreement_Accept",
      "EUAgreement_Decline", "EUAgreement_DeclineTitle", "EUAgreement_DeclineMessage",
      "EUAgreement_Quit", "WebAddress_Opening", "WebAddress_Failed", "WebAddress_Copied",
      // boost, shop and settings rows: titles, second lines, button texts
      "FastCash2H", "FastCash24H", "FastCash3D", "FastCash7D", "CashX2", "CashX4", "CashX8",
      "CashX16", "CashX32", "FreeGem", "Recovery", "Privacy", "FastCash2H_Info", "FastCash24H_Info",
      "FastCash3D_Info", "FastCash7D_Info", "CashX2_Info", "Permanent", "FreeGem_Info",
      "Recovery_Info", "Privacy_Info", "Restore", "View",
      // the statistics page, the save-code panel and the backups list
      "Statistics", "Statistics_Info", "SaveCode", "SaveCode_Info", "SaveCode_Button", "Stat_Title",
      "Stat_TimePlayed", "Stat_LifetimeCash", "Stat_Crushed", "Stat_Tapped", "Stat_Collections",
      "Stat_TopSpeed", "Stat_Vehicles", "Stat_Parts", "Stat_DiamondsEarned", "Stat_DiamondsSpent",
      "Stat_BestIncome", "Stat_Base", "Stat_Permanent", "Stat_Dashboard", "Stat_Lucky",
      "Stat_Truck", "Stat_Special", "Stat_Delivery", "Stat_Multiplier", "Stat_RareMetals",
      "Stat_Income", "SaveCode_Title", "SaveCode_Text", "SaveCode_Export",
      "SaveCode_ImportClipboard", "SaveCode_ImportFile", "SaveCode_Exported",
      "SaveCode_ExportedFileOnly", "SaveCode_Imported", "SaveCode_Empty", "SaveCode_NotACode",
      "SaveCode_Newer", "SaveCode_Damaged", "SaveCode_Unloadable", "SaveCode_Unwritable",
      "SaveCode_NoFile", "Backup_Title", "Backup_Text", "Backup_Refused", "Backup_start",
      "Backup_hourly", "Backup_before-import", "Backup_before-restore",
      // lucky events
      "4Multi", "4Multi_Info", "4Multi_Button", "8Multi", "8Multi_Info", "8Multi_Button",
      "FreeMoney", "FreeMoney_Info", "FreeGem",
      // special events
      "Firepower", "Firepower_Info", "RareMetals", "RareMetals_Info", "Bomb", "Bomb_Info",
      "SpOutPut", "SpOutPut_Info", "Lubricant", "Lubricant_Info",
      // units shown after values
      "Vehicles", "Times", "Earned", "sec",
      // the save notice
      "SaveNotice_Unsaved", "SaveNotice_Failing", "SaveNotice_DamagedFile",
      "SaveNotice_DamagedKeys", "SaveNotice_UnreadCopy", "SaveNotice_Close",
      // batch buying, the number notation and the keyboard's shortcuts
      "BatchToLevel", "Notation", "Notation_Info", "Letters", "Scientific", "Engineering",
      "Hotkeys", "Hotkeys_Info", "Hotkeys_On", "Hotkeys_Off", "HotkeyList", "HotkeyList_On",
      "HotkeyList_Off", "KeyName_Space", "Key_Space", "Key_Tabs", "Key_B", "Key_M", "Key_Escape",
      "Key_Help"}},
};

// Reads the table straight from the source folder, without the game's own loader. Text that does
// not parse gives a discarded value instead of an exception. That value is not an object, so the
// tests that assert is_object stop with a readable failure.
json LoadShippedTable() {
    std::ifstream in(std::string(SCRAPLINE_SOURCE_RESOURCES) + "/Configs/Language.json");
    EXPECT_TRUE(in) << "Configs/Language.json is missing";
    return json::parse(in, nullptr, /*allow_exceptions=*/false);
}

// Collects each run of the digits 0 to 9 as text and keeps repeats. Sorting makes the result
// independent of word order, since a translation may put its numbers elsewhere in the sentence.
// The order is that of text, not of value: "2 of 10" gives "10", "2". A decimal such as 1.5 counts
// as two numbers, "1" and "5".
std::vector<std::string> NumbersIn(const std::string& text) {
    // Static, so the pattern is built once and not for each of the many texts.
    static const std::regex number("[0-9]+");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
         it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    std::sort(found.begin(), found.end());
    return found;
}

// Parses the file anew for every test, so a test that changes its table_ cannot affect another.
class LanguageContentTest : public ::testing::Test {
  protected:
    void SetUp() override { table_ = LoadShippedTable(); }
    json table_;
};

TEST_F(LanguageContentTest, EveryArrayIsPresent) {
    ASSERT_TRUE(table_.is_object()) << "Configs/Language.json is not a JSON object";
    for (const auto& [name, ids] : kRequiredIds) {
        // This has to come before the indexing below: operator[] on a table that can be changed
        // adds a null entry for an unknown name, which would also upset the size check at the end.
        ASSERT_TRUE(table_.contains(name)) << name;
        EXPECT_TRUE(table_[name].is_array()) << name;
    }
    // All required names are known to be present here, so an equal count proves that there are no
    // others.
    EXPECT_EQ(table_.size(), kRequiredIds.size()) << "an array the game does not read";
}

// Checks the shape of each entry, whether or not the game looks it up. The assertions guard the
// conversions that follow them, because turning a missing or non-text field into a string would
// throw.
TEST_F(LanguageContentTest, EveryEntryHasItsIdAndAllNineLanguagesAndNothingElse) {
    ASSERT_TRUE(table_.is_object());
    for (const auto& [name, entries] : table_.items()) {
        for (const json& entry : entries) {
            ASSERT_TRUE(entry.is_object()) << name;
            ASSERT_TRUE(entry.contains("ID") && entry["ID"].is_string()) << name << ": " << entry;
            const std::string id = entry["ID"];
            // One field for the ID plus one per language. Together with the check below that each
            // language is there, the exact size rules out a stray or misspelt field.
            EXPECT_EQ(entry.size(), 1 + kLanguageCodes.size()) << name << "/" << id;
            for (std::string_view code : kLanguageCodes) {
                const std::string key(code);
                ASSERT_TRUE(entry.contains(key) && entry[key].is_string())
                    << name << "/" << id << " has no " << key << " text";
                const std::string text = entry[key];
                EXPECT_FALSE(text.empty()) << name << "/" << id << " " << key;
                EXPECT_EQ(text.find_first_of("\t\n"), std::string::npos) << name << "/" << id;
                // Reading the first or last character of an empty string is undefined, so an empty
                // text is reported above and skipped here.
                if (!text.empty()) {
                    EXPECT_NE(text.front(), ' ') << name << "/" << id << " " << key;
                    EXPECT_NE(text.back(), ' ') << name << "/" << id << " " << key;
                }
            }
        }
    }
}

TEST_F(LanguageContentTest, NoArrayHasTheSameIdTwice) {
    ASSERT_TRUE(table_.is_object());
    for (const auto& [name, entries] : table_.items()) {
        // The set starts empty for each array, because the same ID may stand in several: FreeGem
        // is required in Boosts, Shop and unti. The insert reports false when the ID was already
        // seen.
        std::set<std::string> seen;
        for (const json& entry : entries)
            EXPECT_TRUE(seen.insert(entry.value("ID", "")).second)
                << name << " has " << entry.value("ID", "") << " twice";
    }
}

// Looks in one direction only: each required ID must be present, while further entries in an array
// are accepted. An ID listed twice in the requirements, as FreeGem is under unti, is simply looked
// up twice.
TEST_F(LanguageContentTest, EveryIdTheGameLooksUpIsThere) {
    ASSERT_TRUE(table_.is_object());
    for (const auto& [name, ids] : kRequiredIds) {
        std::set<std::string> present;
        // An array that is missing altogether reads as an empty one, so each of its IDs is
        // reported as lacking instead of the test stopping at the first.
        for (const json& entry : table_.value(name, json::array()))
            present.insert(entry.value("ID", ""));
        for (const std::string& id : ids)
            EXPECT_TRUE(present.count(id)) << name << " lacks " << id;
    }
}

// The tables hand these fields to the translations; a key missing there would show as itself.
TEST_F(LanguageContentTest, EveryTextKeyOfTheTablesIsTranslated) {
    // Reads another shipped table from the source folder in the same way as the language table.
    auto load = [](const std::string& name) {
        std::ifstream in(std::string(SCRAPLINE_SOURCE_RESOURCES) + "/Configs/" + name + ".json");
        return json::parse(in, nullptr, /*allow_exceptions=*/false);
    };
    // Two separate sets, because event, shop and boost texts are looked up in the unti array,
    // while part names are looked up in Upgrades. A key found in the wrong array does not count.
    std::set<std::string> unti, upgrades;
    for (const json& entry : table_.value("unti", json::array()))
        unti.insert(entry.value("ID", ""));
    for (const json& entry : table_.value("Upgrades", json::array()))
        upgrades.insert(entry.value("ID", ""));
    // The keys are taken from the tables themselves, not from the list at the top, so a row added
    // to a table is covered without touching this test.
    json lucky = load("RandomEvent"), special = load("RandomEventSp"), other = load("OtherItem");
    json parts = load("WorldPartsData");
    for (const json& row : lucky["EN_Text"]) {
        for (const char* field : {"Lebel", "LebelText"})
            EXPECT_TRUE(unti.count(row.value(field, "")))
                << "RandomEvent " << field << " " << row.value(field, "");
        // Free money's button texts follow the translated "Get" and "Watch" as they are.
        if (row.value("ID", "") != "FreeMoney") {
            EXPECT_TRUE(unti.count(row.value("Button2", ""))) << row.value("Button2", "");
        }
    }
    // Special events have their first button's text checked, whereas the lucky events above have
    // their second one checked.
    for (const json& row : special["EN_Text"])
        for (const char* field : {"Lebel", "LebelText", "Button1"})
            EXPECT_TRUE(unti.count(row.value(field, "")))
                << "RandomEventSp " << field << " " << row.value(field, "");
    // The shop's titles are looked up as the boost list's are.
    for (const json& row : other["Shop"])
        EXPECT_TRUE(unti.count(row.value("Lebel", ""))) << "Shop " << row.value("Lebel", "");
    for (const json& row : other["Boost"]) {
        EXPECT_TRUE(unti.count(row.value("Lebel", ""))) << "Boost " << row.value("Lebel", "");
        // Other second lines of the boost list are not checked here; this one value is used as a
        // translation key.
        if (row.value("LabelScend", "") == "Permanent") {
            EXPECT_TRUE(unti.count("Permanent"));
        }
    }
    for (const json& row : parts)
        EXPECT_TRUE(upgrades.count(row.value("Name", ""))) << "part " << row.value("Name", "");
}

// Compares each translation with the English text of the same entry, so a changed English number
// must be changed in every language too. If the English reads "$ in 24 hours", each language needs
// exactly one dollar sign and the single number 24, in whatever order.
TEST_F(LanguageContentTest, PlaceholdersAndNumbersSurviveTranslation) {
    ASSERT_TRUE(table_.is_object());
    for (const auto& [name, entries] : table_.items()) {
        for (const json& entry : entries) {
            const std::string id = entry.value("ID", "");
            const std::string english = entry.value("EN", "");
            // Dollar signs are counted because they mark the places that are filled in later, as
            // the time is in the truck's countdown. A lost or doubled one changes what the player
            // sees.
            const auto dollars = std::count(english.begin(), english.end(), '$');
            for (std::string_view code : kLanguageCodes) {
                const std::string text = entry.value(std::string(code), "");
                EXPECT_EQ(std::count(text.begin(), text.end(), '$'), dollars)
                    << name << "/" << id << " " << code;
                // Built again for each language, since the Arabic exception below removes entries
                // from it.
                std::vector<std::string> expected = NumbersIn(english);
                if (code == "AR") {
                    // Arabic writes one and two of a thing as words (ساعتين, two hours).
                    const std::vector<std::string> arabic = NumbersIn(text);
                    // Drops 1 or 2 from the expected numbers only if the Arabic text has no such
                    // digit. English "2 hours, 24 gems" expects 2 and 24; Arabic with just 24
                    // passes, and so does Arabic with both. An Arabic text that writes 2 where the
                    // English has 1 still fails, because the 2 was never expected.
                    std::erase_if(expected, [&](const std::string& n) {
                        return (n == "1" || n == "2") &&
                               std::find(arabic.begin(), arabic.end(), n) == arabic.end();
                    });
                }
                EXPECT_EQ(NumbersIn(text), expected) << name << "/" << id << " " << code;
            }
        }
    }
}

// The comparison with English would accept a text without any dollar sign if all languages lacked
// it. This text needs exactly one in each language, so the number is fixed here.
TEST_F(LanguageContentTest, TruckCountdownTextHasOnePlaceForTheTime) {
    ASSERT_TRUE(table_.is_object());
    for (const json& entry : table_.value("unti", json::array())) {
        if (entry.value("ID", "") != "UITruck_5") continue;
        for (std::string_view code : kLanguageCodes) {
            const std::string text = entry.value(std::string(code), "");
            EXPECT_EQ(std::count(text.begin(), text.end(), '$'), 1) << code;
        }
        // Leaving at the first match means that the failure below is reached only when no entry
        // has this ID.
        return;
    }
    FAIL() << "no UITruck_5";
}

// Sends the table through the game's own loader, once per language, where the other tests read the
// raw file. It shares global state with other tests, so it sets up the store, the resource folder
// and the game data itself and puts them back at the end.
TEST_F(LanguageContentTest, EveryLanguageLoadsWithoutAComplaint) {
    platform::Prefs::UseMemory();
    // Remembered because the folder is shared by the whole program and this fixture does not
    // restore it.
    const std::filesystem::path previousRoot = platform::Resources::root();
    platform::Resources::SetRoot(SCRAPLINE_SOURCE_RESOURCES);
    DBManager db;
    for (std::string_view code : kLanguageCodes) {
        GameDataUtils::ResetToInitialValues();
        // Set after the reset, so that the reset cannot undo the choice of language before the
        // load reads it.
        GameDataUtils::CurrentLanguage = std::string(code);
        // The error count runs on through the whole program, so only the difference across the
        // load says anything about this language.
        const int errors = platform::Log::errorCount();
        db.LoadlanguageInfor();
        EXPECT_EQ(platform::Log::errorCount(), errors) << code;
        // Six is the number of achievement IDs required above. A shorter list would mean that the
        // loader dropped entries without logging an error.
        EXPECT_EQ(GameDataUtils::_languageInfor.Achievements.size(), 6u) << code;
        // Asks through the same call that the screens use. Whether each key exists is settled by
        // EveryIdTheGameLooksUpIsThere; here the text must also come through the loader without
        // ending up empty.
        for (const std::string& key : kRequiredIds.at("unti"))
            EXPECT_FALSE(GameDataUtils::GetUnitLanguageStr(key).empty()) << code << " " << key;
    }
    platform::Resources::SetRoot(previousRoot);
    GameDataUtils::ResetToInitialValues();
    platform::Prefs::UseMemory();
}

}  // namespace
