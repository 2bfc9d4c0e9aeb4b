// Choosing the language and loading its texts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "core/Log.h"
#include "data/DBManager.h"
#include "data/GameDataUtils.h"
#include "data/LocaleEnvironment.h"
#include "resources/Resources.h"
#include "store/Prefs.h"
#include "support/LogCapture.h"

namespace {

using platform::Prefs;
using platform::Resources;
using ::testing::HasSubstr;
using ::testing::Not;
using testing_support::LogCapture;
using G = GameDataUtils;
using nlohmann::json;

// Each test begins with a fresh in-memory store, initial game data, the project's own resources
// and an English locale, so it sets up only what differs. The usual order is ChooseLanguageFirst,
// which sets G::CurrentLanguage, then LoadlanguageInfor, which uses that code to fill
// G::_languageInfor and stores it under "mLanguage".
class LanguagesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Prefs::UseMemory();
        G::ResetToInitialValues();
        previousRoot_ = Resources::root();
        Resources::SetRoot(SCRAPLINE_SOURCE_RESOURCES);
        locale_.Set(nullptr, nullptr, "en_US.UTF-8");
    }
    // The old root goes back before the folder is deleted, so Resources does not keep pointing at
    // a removed path. tempRoot_ stays empty in tests that do not call UseLanguageFile, and then
    // nothing is deleted.
    void TearDown() override {
        Resources::SetRoot(previousRoot_);
        Prefs::UseMemory();
        G::ResetToInitialValues();
        if (!tempRoot_.empty()) std::filesystem::remove_all(tempRoot_);
    }

    // A resources folder of the test's own whose "Configs/Language.json" holds `content`.
    void UseLanguageFile(const std::string& content) {
        // The process id and the test's line keep parallel runs and different tests apart. Within
        // one test the path is the same on each call, so a file from an earlier call remains if
        // `content` is empty.
        tempRoot_ =
            std::filesystem::temp_directory_path() /
            ("languages-test-" + std::to_string(::getpid()) + "-" +
             std::to_string(::testing::UnitTest::GetInstance()->current_test_info()->line()));
        std::filesystem::create_directories(tempRoot_ / "Configs");
        // The folder has to exist by now, because ofstream creates none. The temporary stream
        // closes at the end of this statement, so the text is written out before a load can read
        // it.
        if (!content.empty()) std::ofstream(tempRoot_ / "Configs" / "Language.json") << content;
        Resources::SetRoot(tempRoot_);
    }

    // The first run on a device whose locale is `lang`.
    void FirstRun(const char* lang) {
        // Drops the code stored by the previous case, which would otherwise win over the locale
        // set below.
        Prefs::UseMemory();
        G::ResetToInitialValues();
        locale_.Set(nullptr, nullptr, lang);
        db_.ChooseLanguageFirst();
        db_.LoadlanguageInfor();
    }

    DBManager db_;
    // Saves the environment when the fixture is built and restores it in its destructor, after
    // TearDown has run.
    LocaleEnvironment locale_;
    std::filesystem::path previousRoot_;
    std::filesystem::path tempRoot_;
};

// A locale without texts of its own, such as es_ES, ends up as Chinese, while the plain "C" locale
// gives English. The code need not match the locale's letters: nl_NL becomes "NED".
TEST_F(LanguagesTest, FirstRunTakesTheSystemLanguageAndStoresItsCode) {
    struct Case {
        const char* lang;
        const char* code;
        const char* watch;  // the loaded text of "Watch" in that language
    };
    const Case cases[] = {
        {"es_ES.UTF-8", "CN", "观看"},
        {"en_US.UTF-8", "EN", "Watch"},
        {"de_DE.UTF-8", "DE", "Ansehen"},
        {"nl_NL.UTF-8", "NED", "Bekijken"},
        {"zh_CN.UTF-8", "CN", "观看"},
        {"ar_EG.UTF-8", "AR", "شاهد"},
        {"C", "EN", "Watch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        FirstRun(c.lang);
        EXPECT_EQ(G::CurrentLanguage, c.code);
        EXPECT_EQ(Prefs::GetString("mLanguage"), c.code);
        EXPECT_EQ(G::GetUnitLanguageStr("Watch"), c.watch);
    }
}

// The store says French and the device German, so "Fermer" can only come from the stored choice.
TEST_F(LanguagesTest, StoredLanguageWinsOverTheSystemLanguage) {
    Prefs::SetString("mLanguage", "FR");
    locale_.Set(nullptr, nullptr, "de_DE.UTF-8");
    db_.ChooseLanguageFirst();
    db_.LoadlanguageInfor();
    EXPECT_EQ(G::CurrentLanguage, "FR");
    EXPECT_EQ(Prefs::GetString("mLanguage"), "FR");
    EXPECT_EQ(G::GetUnitLanguageStr("Close"), "Fermer");
}

// Only the choosing step runs here: the unknown code is rejected before any texts are loaded, and
// the log names the rejected value.
TEST_F(LanguagesTest, StoredCodeThatIsNoLanguageIsReportedAndTheSystemLanguageUsed) {
    Prefs::SetString("mLanguage", "Klingon");
    locale_.Set(nullptr, nullptr, "de_DE.UTF-8");
    LogCapture log;
    db_.ChooseLanguageFirst();
    EXPECT_EQ(G::CurrentLanguage, "DE");
    EXPECT_THAT(log.text(), HasSubstr("Klingon"));
}

TEST_F(LanguagesTest, SystemLanguageNamesPickTheirCodes) {
    // The settings panel passes these names, one per language toggle; any other name is Chinese.
    const std::pair<const char*, const char*> cases[] = {
        {"English", "EN"}, {"Chinese", "CN"}, {"French", "FR"},  {"Japanese", "JP"},
        {"German", "DE"},  {"Korean", "KR"},  {"Dutch", "NED"},  {"Arabic", "AR"},
        {"Russian", "RU"}, {"Spanish", "CN"}, {"Italian", "CN"}, {"Unknown", "CN"},
        {"", "CN"},        {"english", "CN"},
    };
    // A name is matched exactly, including its case: "English" gives EN but "english" falls
    // through to CN. No load is needed, since the code is set as soon as the name is passed.
    for (const auto& [name, code] : cases) {
        db_.ChooseLanguageFirst(name);
        EXPECT_EQ(G::CurrentLanguage, code) << name;
    }
}

TEST_F(LanguagesTest, ChangingTheLanguageReplacesAllSevenMapsAndStoresTheCode) {
    db_.ChooseLanguageFirst("German");
    db_.LoadlanguageInfor();
    EXPECT_EQ(G::_languageInfor.VehicleInfor["Car1"], "Motorroller");

    // The load above has stored "DE", so this also shows that a name passed in wins over the
    // stored code. Texts left from the German load would fail the checks below.
    db_.ChooseLanguageFirst("Japanese");
    db_.LoadlanguageInfor();
    const LanguageInfor& texts = G::_languageInfor;
    EXPECT_EQ(texts.VehicleInfor.at("Car1"), "スクーター");
    EXPECT_EQ(texts.Upgrades.at("Gravity"), "重力");
    EXPECT_EQ(texts.Boosts.at("FreeGem"), "無料ジェム");
    EXPECT_EQ(texts.Shop.at("FreeGem"), "無料ジェム");
    EXPECT_EQ(texts.Settings.at("Privacy"), "プライバシーポリシー");
    EXPECT_EQ(texts.Achievements.at("TimeInApp"), "プレイ時間");
    EXPECT_EQ(texts.UnitStr.at("Watch"), "視聴");
    EXPECT_EQ(Prefs::GetString("mLanguage"), "JP");
}

TEST_F(LanguagesTest, UnitTextFallsBackToTheKey) {
    EXPECT_EQ(G::GetUnitLanguageStr("Watch"), "Watch");  // nothing loaded yet

    // "Watch" is its own English text, so German is used to tell a real lookup from the fallback
    // to the key.
    db_.ChooseLanguageFirst("German");
    db_.LoadlanguageInfor();
    EXPECT_EQ(G::GetUnitLanguageStr("Watch"), "Ansehen");
    EXPECT_EQ(G::GetUnitLanguageStr("No such label"), "No such label");
    EXPECT_EQ(G::GetUnitLanguageStr(""), "");

    // A text that exists but is empty is shown empty, not replaced by its key.
    G::_languageInfor.UnitStr["Blank"] = "";
    EXPECT_EQ(G::GetUnitLanguageStr("Blank"), "");
}

// No language is chosen here, so Loadinfor reads the "EN" column, the code in force after the
// reset.
TEST_F(LanguagesTest, DuplicateIdIsReportedAndTheFirstTextKept) {
    const json table = json::parse(R"([
        {"ID": "Car1", "EN": "first"},
        {"ID": "Car2", "EN": "other"},
        {"ID": "Car1", "EN": "second"}
    ])");
    LogCapture log;
    // The error count runs on across tests, so only the difference from this starting value is
    // meaningful.
    const int errors = platform::Log::errorCount();
    TextMap texts = db_.Loadinfor(table);
    EXPECT_EQ(texts, (TextMap{{"Car1", "first"}, {"Car2", "other"}}));
    EXPECT_EQ(platform::Log::errorCount() - errors, 1);
    EXPECT_THAT(log.text(), HasSubstr("数据表存在相同ID ------- Car1"));
}

// "Close" has no "KR" column: its ID stays in the map with an empty text, its English text is not
// borrowed, and no error is counted.
TEST_F(LanguagesTest, MissingLanguageColumnGivesAnEmptyTextSilently) {
    G::CurrentLanguage = "KR";
    const json table = json::parse(R"([
        {"ID": "Watch", "EN": "Watch", "KR": "시청"},
        {"ID": "Close", "EN": "Close"}
    ])");
    const int errors = platform::Log::errorCount();
    TextMap texts = db_.Loadinfor(table);
    EXPECT_EQ(texts, (TextMap{{"Watch", "시청"}, {"Close", ""}}));
    EXPECT_EQ(platform::Log::errorCount(), errors);
}

// Four of the five entries count as errors, but only the first three are left out. "Number" has a
// usable ID and a text of the wrong type, so it stays with an empty text.
TEST_F(LanguagesTest, MalformedEntriesAreReportedAndSkipped) {
    const json table = json::parse(R"([
        42,
        {"EN": "no ID"},
        {"ID": 7, "EN": "number ID"},
        {"ID": "Number", "EN": 12},
        {"ID": "Good", "EN": "kept"}
    ])");
    LogCapture log;
    const int errors = platform::Log::errorCount();
    TextMap texts = db_.Loadinfor(table);
    EXPECT_EQ(texts, (TextMap{{"Number", ""}, {"Good", "kept"}}));
    EXPECT_EQ(platform::Log::errorCount() - errors, 4);
    EXPECT_THAT(log.text(), HasSubstr("language entry 0"));
    EXPECT_THAT(log.text(), HasSubstr("\"Number\""));

    // A table that is not an array adds one error, taking the count from 4 to 5, and gives an
    // empty map.
    EXPECT_TRUE(db_.Loadinfor(json::object()).empty());
    EXPECT_EQ(platform::Log::errorCount() - errors, 5);
}

// "Vehicle" is present but is an object instead of an array, and five other names are absent,
// which makes six errors. "unti" is the key the loader looks for, spelled this way.
TEST_F(LanguagesTest, MissingArrayIsReportedAndTheOthersStillLoad) {
    UseLanguageFile(R"({"unti": [{"ID": "Watch", "EN": "Look"}], "Vehicle": {"ID": "Car1"}})");
    LogCapture log;
    const int errors = platform::Log::errorCount();
    db_.LoadlanguageInfor();
    EXPECT_EQ(G::GetUnitLanguageStr("Watch"), "Look");
    EXPECT_TRUE(G::_languageInfor.VehicleInfor.empty());
    EXPECT_EQ(platform::Log::errorCount() - errors, 6);
    // The quotes are part of the search, so a name counts only where the message quotes it in
    // full.
    for (const char* name : {"Vehicle", "Upgrades", "Boosts", "Shop", "Settings", "Achievements"})
        EXPECT_THAT(log.text(), HasSubstr(std::string("\"") + name + "\"")) << name;
    EXPECT_THAT(log.text(), Not(HasSubstr("\"unti\"")));
}

// The three cases fail at different stages: no file, text that does not parse, and valid JSON
// whose top level is not an object. In each, the texts already in memory must survive.
TEST_F(LanguagesTest, UnreadableResourceKeepsTheTextsAndStillStoresTheCode) {
    const char* broken[] = {"", "{ not json", R"(["an array"])"};  // "" writes no file at all
    for (const char* content : broken) {
        SCOPED_TRACE(content);
        G::_languageInfor.UnitStr = {{"Watch", "earlier"}};
        G::CurrentLanguage = "RU";
        UseLanguageFile(content);
        const int errors = platform::Log::errorCount();
        db_.LoadlanguageInfor();
        // At least one error is required, not an exact number, so a failure may be reported in
        // more than one message.
        EXPECT_GE(platform::Log::errorCount() - errors, 1);
        EXPECT_EQ(G::GetUnitLanguageStr("Watch"), "earlier");
        EXPECT_EQ(Prefs::GetString("mLanguage"), "RU");
        // Each pass starts without the previous file. TearDown may remove the same path again, as
        // remove_all accepts one that does not exist.
        std::filesystem::remove_all(tempRoot_);
    }
}

}  // namespace
