// Arbitrary bytes as the five saved progress keys (split at NUL bytes, in the order
// UserData, LevelData, PartsUserdData, TimeBuffs, AchievementsData; missing parts leave the
// key absent). The loaders must never crash, never lose what was stored (it is either still
// there or kept aside), always leave complete lists, and what they accepted must save and
// load back to the same progress.
#include <spdlog/spdlog.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/DBManager.h"
#include "data/GameDataUtils.h"
#include "data/ProgressJson.h"
#include "store/Prefs.h"

using platform::Prefs;
using G = GameDataUtils;

namespace {

const char* const kKeys[] = {"UserData", "LevelData", "PartsUserdData", "TimeBuffs",
                             "AchievementsData"};

GameState* tablesOnly = nullptr;
std::map<std::string, std::string>* units = nullptr;

void Check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// The tables, loaded once; each input starts from a copy of them.
void LoadTablesOnce() {
    Prefs::UseMemory();
    G::ResetToInitialValues();
    DBManager db;
    bool ok = db.LoadBigIntIndex() && db.LoadBallData() && db.LoadPartsData() &&
              db.LoadOtherUIOptions() && db.LoadRandomEvent() && db.LoadRandomEventSp() &&
              db.LoadAchievementTargets() && db.loadStatisticsData();
    Check(ok, "the shipped tables load");
    tablesOnly = new GameState(G::state());
    units = new std::map<std::string, std::string>(db.AchievementsUnitStr);
}

void LoadProgress() {
    G::state() = *tablesOnly;
    DBManager db;
    db.AchievementsUnitStr = *units;
    db.LoadLevelData();
    db.LoadPartsUserdData();
    db.LoadUserData();
    db.loadTimeBuffs();
    db.LoadAchievementsProgress();
}

std::vector<std::string> Progress() {
    return {ProgressJson::UserData(), ProgressJson::LevelData(), ProgressJson::PartsUserdData(),
            ProgressJson::TimeBuffs(), ProgressJson::AchievementsData()};
}

bool KeptSomewhere(const std::string& key, const std::string& text) {
    if (Prefs::GetString(key) == text) return true;
    for (const std::string& k : Prefs::Keys())
        if (k.rfind(key + ".damaged-", 0) == 0 && Prefs::GetString(k) == text) return true;
    return false;
}

bool AnythingSetAside() {
    for (const std::string& k : Prefs::Keys())
        if (k.find(".damaged-") != std::string::npos) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spdlog::set_level(spdlog::level::off);
    LoadTablesOnce();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> values;
    std::string current;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0 && values.size() < 4) {
            values.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(data[i]);
        }
    }
    values.push_back(current);

    Prefs::UseMemory();
    for (std::size_t i = 0; i < values.size(); ++i)
        Prefs::SetString(kKeys[i], values[i]);
    LoadProgress();

    for (std::size_t i = 0; i < values.size(); ++i)
        if (!values[i].empty())
            Check(KeptSomewhere(kKeys[i], values[i]), "stored progress is kept");
    Check(G::_ballOptionData.size() == G::_worldBallDatas.size(), "a row per vehicle kind");
    Check(G::_currentBallDatas.size() == G::_ballOptionData.size(), "vehicle data per row");
    Check(G::_PartsOptionData.size() == 8 && G::_currentPartDatas.size() == 10, "parts rows");
    Check(G::_currentAchievementsDatas.size() == 6 && G::_achievementsData.size() == 6,
          "achievement rows");
    for (std::size_t k = 0; k < G::_ballOptionData.size(); ++k)
        Check(G::_ballOptionData[k]._indexID == static_cast<int>(k), "vehicle rows in order");

    // What was accepted saves and loads back unchanged, without being taken for damage.
    const auto first = Progress();
    Prefs::UseMemory();
    for (std::size_t i = 0; i < first.size(); ++i)
        Prefs::SetString(kKeys[i], first[i]);
    LoadProgress();
    Check(!AnythingSetAside(), "a saved progress loads without damage");
    Check(Progress() == first, "a saved progress loads back the same");
    return 0;
}
