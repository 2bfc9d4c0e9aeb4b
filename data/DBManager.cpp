/*
 * Runs the start-up loading in a fixed order and keeps broken tables away from the player's saved
 * progress. StartLoading() sends table loaders through RunTable() and progress loaders through
 * RunProgress(), which both catch exceptions and share the tablesBroken_ flag. Once that flag is
 * set, later progress loaders are skipped, but the remaining tables are still read so that the
 * report can cover them too. The other methods turn saved keys and resources into JSON, move
 * damaged keys aside and commit the store.
 */
#include "data/DBManager.h"

#include <exception>

#include "core/Log.h"
#include "data/DamagedSave.h"
#include "data/GameDataUtils.h"
#include "data/NumberNotation.h"
#include "data/SavedJson.h"
#include "factory/GameController.h"
#include "framework/AtlasTextureManage.h"
#include "resources/Resources.h"
#include "store/Prefs.h"

using platform::Log;
using platform::Prefs;

std::string LoadReport::message() const {
    if (ok) return {};
    std::string text =
        "The game cannot start because some of its data files are damaged. Reinstalling the "
        "game should repair them. What is wrong:";
    for (const std::string& p : problems)
        text += "\n  " + p;
    return text;
}

LoadReport DBManager::StartLoading() {
    LoadReport report;
    if (started_) {
        // The loaders only append: a second run would double every list.
        Log::Error("the game data is already loaded; loading again is refused");
        // A repeated call answers with the first run's result, including its problems.
        report.ok = loaded_;
        report.problems = problems_;
        return report;
    }
    // Set before any loader runs, so a load that fails part-way also counts as started and cannot
    // be repeated over partly filled lists.
    started_ = true;
    pTextureManage = AtlasTextureManage::getInstance();
    Notation::Use(Notation::Stored());

    try {
        ChooseLanguageFirst();
        LoadlanguageInfor();
    } catch (const std::exception& e) {
        // A failure here does not set tablesBroken_, so the game can still start when its texts
        // did not load.
        Log::Error(std::string("loading the language texts failed: ") + e.what());
    }
    // The order matters: a progress loader is held back only by the tables listed before it. If
    // LoadOtherUIOptions fails, LoadUserData is skipped, but LoadLevelData has already run.
    RunTable(&DBManager::LoadBigIntIndex);
    RunTable(&DBManager::LoadBallData);
    RunProgress(&DBManager::LoadLevelData);
    RunProgress(&DBManager::LoadWorldBallsSprites);
    RunTable(&DBManager::LoadPartsData);
    RunProgress(&DBManager::LoadPartsUserdData);
    RunTable(&DBManager::LoadOtherUIOptions);
    RunProgress(&DBManager::LoadUserData);
    RunTable(&DBManager::LoadRandomEvent);
    RunTable(&DBManager::LoadRandomEventSp);
    RunProgress(&DBManager::loadTimeBuffs);
    RunTable(&DBManager::LoadAchievementTargets);
    RunProgress(&DBManager::LoadAchievementsProgress);
    RunTable(&DBManager::loadStatisticsData);

    // Only tables decide this. A progress loader that threw has told the player, yet loaded_ still
    // becomes true.
    loaded_ = !tablesBroken_;
    report.ok = loaded_;
    report.problems = problems_;
    if (!loaded_) Log::TellError(report.message());
    return report;
}

bool DBManager::RunTable(bool (DBManager::*loader)()) {
    bool ok = false;
    try {
        ok = (this->*loader)();
    } catch (const std::exception& e) {
        // An exception bypasses Accept(), so its text is added here; otherwise the start would
        // fail without a reason in the report.
        problems_.push_back(std::string("a table could not be read: ") + e.what());
    }
    if (!ok) tablesBroken_ = true;
    return ok;
}

void DBManager::RunProgress(void (DBManager::*loader)()) {
    // After a broken table the rows would be built from half a table: leave the save alone.
    if (tablesBroken_) return;
    try {
        (this->*loader)();
    } catch (const std::exception& e) {
        // The exception ends only this loader. tablesBroken_ stays as it was, so the following
        // loaders still run.
        Log::TellError(std::string("loading the saved progress failed: ") + e.what());
    }
}

// Calls the two loaders directly, so tablesBroken_ is neither checked nor set here and exceptions
// reach the caller. The progress is not loaded when the ladders are broken.
bool DBManager::loadAchievementsData() {
    if (!LoadAchievementTargets()) return false;
    LoadAchievementsProgress();
    return true;
}

// Every state other than Present gives nothing, so a caller cannot tell an absent key from a
// damaged one by this result.
std::optional<nlohmann::json> DBManager::isOldUser(std::string_view keyword) {
    SavedJson saved = SavedJson::Read(keyword, true);
    if (saved.state != SavedJson::State::Present) return std::nullopt;
    return std::move(saved.value);
}

std::optional<nlohmann::json> DBManager::isOldUserJobj(std::string_view keyword) {
    SavedJson saved = SavedJson::Read(keyword, false);
    if (saved.state != SavedJson::State::Present) return std::nullopt;
    return std::move(saved.value);
}

std::optional<nlohmann::json> DBManager::DeserializeObjectJsonObject(std::string_view Path) {
    auto j = platform::Resources::LoadJson(Path);
    if (!j || !j->is_object()) return std::nullopt;
    return *j;
}

std::optional<nlohmann::json> DBManager::DeserializeObjectJsonArray(std::string_view Path) {
    auto j = platform::Resources::LoadJson(Path);
    if (!j || !j->is_array()) return std::nullopt;
    return *j;
}

void DBManager::KeyStoreCustom(std::string_view key, std::string_view value) {
    if (GameDataUtils::IsinGuidance) return;
    // This only sets the value; committing it takes a separate Prefs::Save().
    Prefs::SetString(key, value);
}

void DBManager::SetDamagedAside(const std::string& key, const std::string& problem, bool commit) {
    std::string aside = DamagedSave::SetAside(key, problem);
    // When only checking a save, the key has been moved by now, but the move is neither reported
    // to the player nor committed here, whatever commit says.
    if (checkingOnly) return;
    Log::TellError("saved progress is damaged: " + problem + ". The damaged value is kept as \"" +
                   aside + "\" and \"" + key + "\" starts again from its first-run values.");
    // Commit the move at once, so a crash before the next save cannot bring the damage back.
    if (commit) CommitNow("moving \"" + key + "\" aside");
}

void DBManager::CommitNow(const std::string& what) {
    if (!Prefs::Save()) Log::Error("the settings store could not save " + what);
}

void DBManager::OnApplicationQuit() {
    // In the game scene its controller saves at quit, after the open panels have settled what
    // they offer; this covers a quit before that scene is up.
    if (!GameController::_instance) SaveData();
}
