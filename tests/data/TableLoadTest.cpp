// Tables shipped with the game: what each layout loads into, and how a broken table stops
// the start with a plain message naming the table and field, without touching the save.
#include <gtest/gtest.h>

#include <functional>

#include "data/DataTestSupport.h"
#include "data/LateGamePlayer.h"

using nlohmann::json;
using platform::Prefs;
using G = GameDataUtils;

namespace {

// One way to damage a table: breakIt changes the private copy, and the load that follows must fail
// with a message containing the text in named.
struct Breakage {
    const char* table;
    std::function<void(const TableCopy&)> breakIt;
    const char* named;  // what the message must say
};

// Reads the whole table from the copy, lets change alter it in place and writes it back. The table
// must still parse, so broken JSON goes through WriteText instead.
void Edit(const TableCopy& copy, const char* table, const std::function<void(json&)>& change) {
    json j = copy.Read(table);
    change(j);
    copy.Write(table, j);
}

// Adds nothing to DataTest; it gives these tests their own suite name.
class Tables : public DataTest {};

}  // namespace

TEST_F(Tables, ABrokenTableStopsTheStartAndLeavesTheSaveAlone) {
    // Row numbers in the messages count from zero, so damage to j[3] is reported as "[3]". Each
    // named text holds the table, the place and the field, and for a badly written number also the
    // value found.
    const std::vector<Breakage> cases = {
        {"WorldBallData", [](const TableCopy& c) { c.Remove("WorldBallData"); },
         "Configs/WorldBallData: the file Configs/WorldBallData.json is missing"},
        {"WorldBallData",
         [](const TableCopy& c) { c.WriteText("WorldBallData", "[{\"CostBase\":"); },
         "Configs/WorldBallData: the file Configs/WorldBallData.json is not valid JSON"},
        {"WorldBallData",
         [](const TableCopy& c) {
             // A decimal comma makes the text no number at all; it is not read as 1 with the rest
             // dropped.
             Edit(c, "WorldBallData", [](json& j) { j[3]["CostFactor"] = "1,15"; });
         },
         "Configs/WorldBallData [3]: \"CostFactor\" is not a number: \"1,15\""},
        {"WorldBallData",
         [](const TableCopy& c) {
             Edit(c, "WorldBallData", [](json& j) { j[0].erase("WorthBase"); });
         },
         "Configs/WorldBallData [0]: \"WorthBase\" is missing"},
        {"WorldBallData",
         [](const TableCopy& c) {
             // This text is a proper number, so the case gets past the number check and must be
             // stopped by the range check.
             Edit(c, "WorldBallData", [](json& j) { j[1]["CostBase"] = "5000000"; });
         },
         "Configs/WorldBallData [1]: \"CostBase\" is out of range"},
        {"WorldPartsData",
         [](const TableCopy& c) { Edit(c, "WorldPartsData", [](json& j) { j.erase(9); }); },
         "Configs/WorldPartsData: has 9 rows; the machine needs 10"},
        {"WorldPartsData",
         [](const TableCopy& c) {
             Edit(c, "WorldPartsData", [](json& j) { j[2]["LvMax"] = "ten"; });
         },
         "Configs/WorldPartsData [2]: \"LvMax\" is not a whole number: \"ten\""},
        {"OtherItem",
         [](const TableCopy& c) { Edit(c, "OtherItem", [](json& j) { j.erase("Dashboard"); }); },
         "Configs/OtherItem: the list \"Dashboard\" is missing"},
        {"OtherItem",
         [](const TableCopy& c) {
             // Duration has to be a JSON integer. The text "60" is refused here, although number
             // fields in WorldBallData accept text.
             Edit(c, "OtherItem", [](json& j) { j["Dashboard"][1]["Duration"] = "60"; });
         },
         "Configs/OtherItem Dashboard[1]: \"Duration\" is not a whole JSON number: \"60\""},
        {"OtherItem",
         [](const TableCopy& c) {
             Edit(c, "OtherItem", [](json& j) { j["AchievementsUnit"].erase("TimeInApp"); });
         },
         "Configs/OtherItem AchievementsUnit: \"TimeInApp\" is missing"},
        {"RandomEvent",
         [](const TableCopy& c) {
             Edit(c, "RandomEvent", [](json& j) { j["Content"].erase("FadeTime"); });
         },
         "Configs/RandomEvent Content: \"FadeTime\" is missing"},
        {"RandomEventSp",
         [](const TableCopy& c) {
             Edit(c, "RandomEventSp", [](json& j) { j["Weights"]["Bomb"] = "x"; });
         },
         "Configs/RandomEventSp Weights: \"Bomb\" is not a JSON number"},
        {"AchievementTarget",
         [](const TableCopy& c) {
             // Exponent notation is refused even though 1e9 has a whole value.
             Edit(c, "AchievementTarget", [](json& j) { j["LifeTimeCash"][2]["Target"] = "1e9"; });
         },
         "Configs/AchievementTarget LifeTimeCash[2]: \"Target\" is not a whole number"},
        {"AchievementTarget",
         [](const TableCopy& c) {
             Edit(c, "AchievementTarget", [](json& j) { j.erase("BoostTime"); });
         },
         "Configs/AchievementTarget: \"BoostTime\" is missing"},
        {"StatisticsData",
         [](const TableCopy& c) {
             Edit(c, "StatisticsData", [](json& j) { j[5].erase("KeyValue"); });
         },
         "Configs/StatisticsData [5]: \"KeyValue\" is missing"},
        {"BigIntergaeIndex",
         [](const TableCopy& c) {
             // The row stays in the list as an object without fields, so the complaint is about a
             // field and not about the number of rows.
             Edit(c, "BigIntergaeIndex", [](json& j) { j[7] = json::object(); });
         },
         "Configs/BigIntergaeIndex [7]: \"company\" is missing"},
    };
    for (const Breakage& c : cases) {
        SCOPED_TRACE(c.named);
        // The framework has already run SetUp once before the body. Running it again for each case
        // starts that case from a fresh state, untouched by the failed load before it.
        SetUp();
        ASSERT_TRUE(Load().ok);  // a player with progress
        MakeLateGamePlayer();
        ASSERT_TRUE(db().SaveData());
        // Taken after SaveData, so the snapshot holds the late player's full progress and a change
        // to it would show.
        std::map<std::string, std::string> before;
        for (const std::string& k : Prefs::Keys())
            before[k] = Prefs::GetString(k);

        // Lives for one pass of the loop. The next pass begins with a Load that must succeed, so a
        // broken table may not outlast its own case.
        TableCopy copy;
        c.breakIt(copy);
        // Has to exist before Load, because the message is expected both in the report and in the
        // log.
        LogCapture log;
        LoadReport report = Load();
        EXPECT_FALSE(report.ok);
        EXPECT_FALSE(db().loaded());
        // A result of 0 from rfind with start position 0 means that the message begins with this
        // text.
        EXPECT_EQ(report.message().rfind("The game cannot start because", 0), 0u);
        EXPECT_NE(report.message().find(c.named), std::string::npos) << report.message();
        EXPECT_NE(log.text().find(c.named), std::string::npos);

        // Nothing of the save was read, moved or written, and quitting writes nothing.
        G::IsinGuidance = false;
        // After a failed load loaded() is false and SaveData must refuse; otherwise the
        // half-filled data would replace the player's progress.
        EXPECT_FALSE(db().SaveData());
        db().OnApplicationQuit();
        std::map<std::string, std::string> after;
        for (const std::string& k : Prefs::Keys())
            after[k] = Prefs::GetString(k);
        // Comparing the whole maps catches keys that were added or removed as well as changed
        // values.
        EXPECT_EQ(after, before);
    }
}

TEST_F(Tables, AMissingListOfOtherItemLogsTheTableErrorAndLoadsNothingOfIt) {
    TableCopy copy;
    // The lists checked below are still intact in the file. They must stay empty all the same,
    // because one missing list rejects the table as a whole.
    Edit(copy, "OtherItem", [](json& j) { j.erase("TruckAward"); });
    LogCapture log;
    EXPECT_FALSE(Load().ok);
    // The log line is matched character for character, dashes included; the Chinese words say that
    // a data table has an error.
    EXPECT_NE(log.text().find("------------------------ 数据表出错 --------------------------"),
              std::string::npos);
    EXPECT_TRUE(G::_BoostOptionData.empty());
    EXPECT_TRUE(G::_dashboardData.empty());
}

TEST_F(Tables, NumbersReadAsTextMayBeWrittenEitherWay) {
    ASSERT_TRUE(Load().ok);
    // A copy and not a reference, because the second Load fills the same table again and there
    // would be nothing left to compare with.
    const auto asText = G::_worldBallDatas;
    TableCopy copy;
    Edit(copy, "WorldBallData", [](json& j) {
        // The loop binds value by reference, so assigning to it changes the row itself. It expects
        // text in each field; get would throw on a value that is already a number.
        for (auto& row : j)
            for (auto& [field, value] : row.items()) {
                const std::string text = value.get<std::string>();
                // stoi stops at the point, so "1.15" would become 1. Text with a point therefore
                // goes through stod and becomes 1.15, while text such as "15" becomes the integer
                // 15.
                if (text.find('.') == std::string::npos)
                    value = std::stoi(text);
                else
                    value = std::stod(text);
            }
    });
    ASSERT_TRUE(Load().ok);
    ASSERT_EQ(G::_worldBallDatas.size(), asText.size());
    for (std::size_t i = 0; i < asText.size(); ++i) {
        EXPECT_EQ(G::_worldBallDatas[i].CostBase, asText[i].CostBase) << i;
        EXPECT_EQ(G::_worldBallDatas[i].CostFactor, asText[i].CostFactor) << i;
        EXPECT_EQ(G::_worldBallDatas[i].WorthBase, asText[i].WorthBase) << i;
        EXPECT_EQ(G::_worldBallDatas[i].index0, asText[i].index0) << i;
    }
    EXPECT_EQ(G::_worldBallDatas[0].CostFactor, 1150.0f);  // "1.15" in thousandths
}

TEST_F(Tables, EventSectionsAreOptionalAndLoadAsTheLayoutSays) {
    TableCopy copy;
    // Leaving out a whole section is allowed and gives empty weights and zero times. A Content
    // section that is present but lacks FadeTime stops the load, as the broken table cases show.
    Edit(copy, "RandomEvent", [](json& j) {
        j.erase("Weights");
        j.erase("Content");
    });
    // Button2 is not part of this table's text layout, so the value written here must not arrive
    // and the loaded field stays empty.
    Edit(copy, "RandomEventSp", [](json& j) { j["EN_Text"][0]["Button2"] = "ignored"; });
    // The table gives minutes and the loaded data holds seconds: 30 x 60 = 1800.
    Edit(copy, "OtherItem", [](json& j) { j["Dashboard"][0]["Duration"] = 30; });
    ASSERT_TRUE(Load().ok);
    EXPECT_TRUE(G::_randomContent.AllWeight.empty());
    EXPECT_EQ(G::_randomContent.StartTime, 0);
    EXPECT_EQ(G::_randomContent.MultiTime_4, 0);
    EXPECT_FALSE(G::_randomContentText.empty());
    ASSERT_FALSE(G::_randomContentTextSP.empty());
    EXPECT_EQ(G::_randomContentTextSP[0].Button2, "");
    EXPECT_EQ(G::_dashboardData[0].Duration, 1800);
    // Weights keep the table's order, which the event draw walks.
    const auto& sp = G::_randomContentSP.AllWeight;
    // Checking the first and the last of the three entries is enough to notice a container that
    // sorts by name, which would put "Bomb" first.
    ASSERT_EQ(sp.size(), 3u);
    EXPECT_EQ(sp[0].first, "Firepower");
    EXPECT_EQ(sp[2].first, "Bomb");
}

TEST_F(Tables, ARepeatedDesignEventKeyKeepsTheFirstEntry) {
    TableCopy copy;
    Edit(copy, "StatisticsData", [](json& j) {
        // The duplicate keeps the KeyName of row 0 and is appended at the end, so it is read after
        // the entry it repeats. Its different KeyValue shows which of the two was kept.
        json again = j[0];
        again["KeyValue"] = "Other:Value";
        j.push_back(again);
    });
    LogCapture log;
    ASSERT_TRUE(Load().ok);
    // Row 0 was not edited, so its KeyName is the repeated one. The duplicate is logged but does
    // not fail the load.
    const std::string key = copy.Read("StatisticsData")[0]["KeyName"];
    EXPECT_NE(log.text().find("埋点数据错误 存在同名KeyName   " + key), std::string::npos);
    EXPECT_NE(G::statisticsDatas[key].KeyValue, "Other:Value");
}

TEST_F(Tables, LoadingTwiceIsRefused) {
    ASSERT_TRUE(Load().ok);
    const std::size_t kinds = G::_worldBallDatas.size();
    // The second call reports success without loading. Rows appended once more would raise the
    // count.
    EXPECT_TRUE(db().StartLoading().ok);
    EXPECT_EQ(G::_worldBallDatas.size(), kinds);
}
