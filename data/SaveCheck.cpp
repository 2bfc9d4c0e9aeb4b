/*
 * Finds out whether a saved game would load by running the game's own loaders on it. Problems
 * copies the settings into an in-memory store, and Scratch puts that store in place of the live
 * one while it holds a copy of GameDataUtils' state. The tables are then reused or loaded, old
 * progress is cleared, the loaders run, and what they set aside becomes the list of problems.
 * State and store are shared with the running game, so nothing else may use them until Scratch has
 * put them back.
 */
#include "data/SaveCheck.h"

#include <exception>
#include <memory>

#include "data/DBManager.h"
#include "data/GameDataUtils.h"
#include "data/Languages.h"
#include "factory/PlayStatistics.h"
#include "store/Prefs.h"
#include "store/SettingsStore.h"

using platform::Prefs;
using platform::SettingsStore;

namespace SaveCheck {

namespace {

// Puts the running game's state and store back however the check ends.
class Scratch {
  public:
    // Members are initialised in the order of their declaration, so the state is copied before the
    // store is swapped. The swap hands back the live store, which is kept here until the
    // destructor returns it.
    explicit Scratch(std::unique_ptr<SettingsStore> store)
        : kept_(GameDataUtils::state()), keptStore_(Prefs::Swap(std::move(store))) {}
    ~Scratch() {
        Prefs::Swap(std::move(keptStore_));
        GameDataUtils::state() = std::move(kept_);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    const GameState& kept() const { return kept_; }

  private:
    GameState kept_;
    std::unique_ptr<SettingsStore> keptStore_;
};

// Three tables that are not empty stand for the whole set being loaded.
bool TablesLoaded(const GameState& s) {
    return !s._worldBallDatas.empty() && !s._worldPartsDatas.empty() &&
           !s._worldAchievementsDatas.empty();
}

bool LoadTables(DBManager& db, std::vector<std::string>& problems) {
    // The chain stops at the first loader that fails, and one message stands for whichever it was.
    const bool ok = db.LoadBigIntIndex() && db.LoadBallData() && db.LoadPartsData() &&
                    db.LoadOtherUIOptions() && db.LoadRandomEvent() && db.LoadRandomEventSp() &&
                    db.LoadAchievementTargets() && db.loadStatisticsData();
    if (!ok)
        problems.push_back(
            "the game's own data files are damaged, so no saved game can be checked; reinstalling "
            "the game should repair them");
    return ok;
}

// The progress the loaders build, emptied so that they build it again from the save.
void ForgetProgress(GameState& s) {
    // LoadLevelData and LoadData append to these lists, so rows left from the running game would
    // stand in front of the save's own and shift their positions.
    s._currentBallDatas.clear();
    s._currentPartDatas.clear();
    s._currentAchievementsDatas.clear();
    s._ballOptionData.clear();
    s._PartsOptionData.clear();
    s._achievementsData.clear();
    s._AllBuffsList = {};
    s.teenthClipPosData = {};
    s.NormalBallColliderData = {};
    s.IsinGuidance = false;
}

// Keys the loaders of the scene read rather than the progress loaders.
void CheckSceneKeys(const platform::SettingsMap& values, std::vector<std::string>& problems) {
    // Gives nullptr both for an absent key, which is no problem, and for a number, which is
    // recorded as one. Callers then test only text that is there.
    auto text = [&](const char* key) -> const std::string* {
        auto it = values.find(key);
        if (it == values.end()) return nullptr;
        if (const auto* s = std::get_if<std::string>(&it->second)) return s;
        problems.push_back(std::string(key) + ": holds a number instead of text");
        return nullptr;
    };
    // An empty stamp is accepted; other text has to parse as a big integer.
    if (const std::string* stamp = text("GatherImdex"))
        if (!stamp->empty() && !GameDataUtils::TryGetBigIntegerInString(*stamp))
            problems.push_back("GatherImdex: is not a time stamp");
    if (const std::string* figures = text(PlayFigures::kKey)) {
        std::string problem;
        PlayFigures::Read(*figures, problem);
        if (!problem.empty()) problems.push_back(problem);
    }
    if (const std::string* language = text("mLanguage"))
        if (!IsLanguageCode(*language))
            problems.push_back("mLanguage: is not one of the game's languages");
}

}  // namespace

std::vector<std::string> Problems(const platform::SettingsMap& values) {
    std::vector<std::string> problems;
    // Has to be asked first: the loaders take absent keys for a new player's, so a store without
    // progress could pass as sound.
    if (!values.contains("UserData")) {
        problems.push_back("it holds no saved game (there is no \"UserData\")");
        return problems;
    }
    auto store = SettingsStore::InMemory();
    for (const auto& [key, value] : values) {
        if (const auto* s = std::get_if<std::string>(&value))
            store->SetString(key, *s);
        else
            store->SetFloat(key, std::get<float>(value));
    }
    store->Save();
    // From here on each way out, the early returns and exceptions included, runs the destructor
    // that puts the live game back.
    Scratch scratch(std::move(store));
    DBManager db;
    db.checkingOnly = true;
    if (TablesLoaded(scratch.kept())) {
        GameDataUtils::state() = scratch.kept();
    } else {
        GameDataUtils::ResetToInitialValues();
        try {
            if (!LoadTables(db, problems)) return problems;
        } catch (const std::exception& e) {
            problems.push_back(std::string("the game's own data files could not be read: ") +
                               e.what());
            return problems;
        }
    }
    ForgetProgress(GameDataUtils::state());
    try {
        db.LoadLevelData();
        db.LoadPartsUserdData();
        db.LoadUserData();
        db.loadTimeBuffs();
        db.LoadAchievementsProgress();
    } catch (const std::exception& e) {
        // The exception is noted and not passed on, so the records and scene keys below are still
        // examined.
        problems.push_back(std::string("the saved game could not be read: ") + e.what());
    }
    // The loaders called above return no verdict, so the result is read from what was set aside;
    // records of other kinds than a key are skipped.
    for (const platform::SetAsideRecord& record : Prefs::Health().setAside)
        if (record.what == platform::SetAsideRecord::What::Key) problems.push_back(record.why);
    CheckSceneKeys(values, problems);
    return problems;
}

bool TablesLoad() {
    std::vector<std::string> problems;
    // An empty store is enough here, since only the game's own tables are loaded. Their problem
    // texts are dropped and the caller gets yes or no.
    Scratch scratch(SettingsStore::InMemory());
    if (TablesLoaded(scratch.kept())) return true;
    GameDataUtils::ResetToInitialValues();
    DBManager db;
    db.checkingOnly = true;
    try {
        return LoadTables(db, problems);
    } catch (const std::exception&) {
        return false;
    }
}

std::string Describe(const std::vector<std::string>& problems) {
    std::string text;
    // Joins with "; " between entries, so two problems read "a; b" and an empty list gives empty
    // text.
    for (const std::string& p : problems)
        text += (text.empty() ? "" : "; ") + p;
    return text;
}

}  // namespace SaveCheck
