// "Configs/RandomEvent" (the lucky events) and "Configs/RandomEventSp" (the special events).
// Each has three optional sections; a section that is there must be complete.
#include "data/DBManager.h"
#include "data/GameDataUtils.h"
#include "data/TableFile.h"

namespace {

using json = nlohmann::json;

// Reads the named numbers of "Content" into the fields they belong to.
template <class Record>
void ReadContent(TableReader& t, const json& table,
                 std::initializer_list<std::pair<const char*, float Record::*>> fields,
                 Record& out) {
    // Without the section the record keeps the values it came with, which are the zeros of a fresh
    // record in both loaders. Each entry pairs a table name with a member pointer, which lets the
    // names differ: "4MultiTime" fills MultiTime_4, as a C++ name cannot begin with a digit.
    auto it = table.find("Content");
    if (it == table.end()) return;
    if (!it->is_object()) {
        t.Fail("", "\"Content\" is not an object");
        return;
    }
    // All names are tried even after one fails. The record may then be half filled, which does no
    // harm because the callers pass a local one and publish it only after Accept().
    for (auto& [name, member] : fields)
        if (auto v = t.NumberFloat(*it, name, "Content")) out.*member = *v;
}

void ReadWeights(TableReader& t, const json& table, std::initializer_list<const char*> kinds,
                 WeightTable& out) {
    // A table without weights is valid and leaves the list empty.
    auto it = table.find("Weights");
    if (it == table.end()) return;
    if (!it->is_object()) {
        t.Fail("", "\"Weights\" is not an object");
        return;
    }
    // The entries follow the order of kinds, whatever order the file has them in, and names in the
    // file that are not in kinds are ignored. A weight of 0 is kept as an entry, while a negative
    // one is reported and left out.
    for (const char* kind : kinds)
        if (auto w = t.NumberFloat(*it, kind, "Weights")) {
            if (*w < 0)
                t.Fail("Weights", std::string("\"") + kind + "\" is below 0");
            else
                out.emplace_back(kind, *w);
        }
}

// Texts of the events; `withSecondButton` reads "Button2" too.
std::optional<std::vector<RandomContentText>> ReadTexts(TableReader& t, const json& table,
                                                        bool withSecondButton) {
    // No section and an empty section mean different things to the callers: nullopt leaves the
    // published texts alone, while an empty list replaces them with none.
    auto it = table.find("EN_Text");
    if (it == table.end()) return std::nullopt;
    std::vector<RandomContentText> texts;
    if (!it->is_array()) {
        t.Fail("", "\"EN_Text\" is not a list");
        // The empty list returned here is never published, because the problem just recorded makes
        // Accept() answer false.
        return texts;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        const auto& row = (*it)[i];
        const std::string where = "EN_Text" + TableReader::Row(i);
        RandomContentText text;
        auto id = t.String(row, "ID", where);
        auto lebel = t.String(row, "Lebel", where);
        auto lebelText = t.String(row, "LebelText", where);
        auto button1 = t.String(row, "Button1", where);
        // Starts as a present but empty text, so when the second button is not read the row still
        // passes the test below and gets an empty Button2.
        std::optional<std::string> button2 = std::string();
        if (withSecondButton) button2 = t.String(row, "Button2", where);
        // All fields of the row are fetched before this test, so a row is kept whole or not at
        // all.
        if (!id || !lebel || !lebelText || !button1 || !button2) continue;
        texts.push_back({*id, *lebel, *lebelText, *button1, *button2});
    }
    return texts;
}

}  // namespace

// Gathers the three sections in local variables and publishes them together once Accept() has
// found no problem. The settings are assigned rather than appended, so a table without "Content"
// and "Weights" publishes zeros and no weights, whereas one without "EN_Text" leaves the earlier
// texts in place.
bool DBManager::LoadRandomEvent() {
    TableReader t("Configs/RandomEvent");
    auto table = OpenTable(t, TableShape::Object);
    RandomContent content;  // all zeros and no weights until the table says otherwise
    std::optional<std::vector<RandomContentText>> texts;
    if (table) {
        ReadContent<RandomContent>(t, *table,
                                   {{"StartTime", &RandomContent::StartTime},
                                    {"InterValTime", &RandomContent::InterValTime},
                                    {"FadeTime", &RandomContent::FadeTime},
                                    {"GemCount", &RandomContent::GemCount},
                                    {"4MultiTime", &RandomContent::MultiTime_4},
                                    {"8MultiTime", &RandomContent::MultiTime_8},
                                    {"FreeMoneyTime", &RandomContent::FreeMoneyTime},
                                    {"FreeMoneyMulti", &RandomContent::FreeMoneyMulti},
                                    {"FreeMoneyMulti1", &RandomContent::FreeMoneyMulti1}},
                                   content);
        // This list fixes the order of AllWeight: with all four weights valid, "FreeGem" is entry
        // 0 and "FreeMoney" entry 3.
        ReadWeights(t, *table, {"FreeGem", "4Multi", "8Multi", "FreeMoney"}, content.AllWeight);
        texts = ReadTexts(t, *table, true);
    }
    if (!Accept(t)) return false;
    GameDataUtils::_randomContent = content;
    if (texts) GameDataUtils::_randomContentText = *texts;
    return true;
}

// Takes the same path as LoadRandomEvent() but fills the separate SP settings and texts, so a
// failure in one table does not touch what the other has published.
bool DBManager::LoadRandomEventSp() {
    TableReader t("Configs/RandomEventSp");
    auto table = OpenTable(t, TableShape::Object);
    RandomContentSp content;
    std::optional<std::vector<RandomContentText>> texts;
    if (table) {
        ReadContent<RandomContentSp>(t, *table,
                                     {{"StartTime", &RandomContentSp::StartTime},
                                      {"InterValTime", &RandomContentSp::InterValTime},
                                      {"StartTimeMult", &RandomContentSp::StartTimeMult},
                                      {"SpOutPutTime", &RandomContentSp::SpOutPutTime},
                                      {"LubricantTime", &RandomContentSp::LubricantTime},
                                      {"FirepowerTime", &RandomContentSp::FirepowerTime},
                                      {"RareMetalsTime", &RandomContentSp::RareMetalsTime},
                                      {"SpOutPutData", &RandomContentSp::SpOutPutData},
                                      {"BombAppear", &RandomContentSp::BombAppear},
                                      {"BombTime", &RandomContentSp::BombTime}},
                                     content);
        // A kind named here must be present once the table has a "Weights" section, so adding one
        // to this list also means adding it to such a table.
        ReadWeights(t, *table, {"Firepower", "RareMetals", "Bomb"}, content.AllWeight);
        texts = ReadTexts(t, *table, false);  // special events have one button
    }
    if (!Accept(t)) return false;
    GameDataUtils::_randomContentSP = content;
    // Reached only for a table without problems, so a single bad text row also keeps the new
    // settings and weights from being published.
    if (texts) GameDataUtils::_randomContentTextSP = *texts;
    return true;
}
