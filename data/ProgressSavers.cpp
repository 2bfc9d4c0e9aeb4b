// Writing the player's progress: five keys, committed together.
#include "core/Log.h"
#include "data/DBManager.h"
#include "data/GameDataUtils.h"
#include "data/ProgressJson.h"
#include "factory/GameRestart.h"
#include "store/Prefs.h"

bool DBManager::SaveData() {
    if (GameDataUtils::IsinGuidance || GameRestart::Pending()) return false;
    if (!loaded_) {
        // Saving a store that was never filled would write empty progress over the player's.
        platform::Log::Warning("progress not saved: the game data did not finish loading");
        return false;
    }
    SaveBallData();
    SavePartsData();
    SaveUserData();
    SaveAllBuffsState();
    SaveAchievementData();
    if (platform::Prefs::Save()) {
        if (savesFailing_) platform::Log::Info("the progress is saved again");
        savesFailing_ = false;
        return true;
    }
    // Said once: the game tries again every few seconds while it is played.
    if (!savesFailing_)
        platform::Log::TellError(
            "the progress could not be saved; it stays pending for the next save");
    savesFailing_ = true;
    return false;
}

void DBManager::SaveBallData() {
    KeyStoreCustom("LevelData", ProgressJson::LevelData());
}

void DBManager::SavePartsData() {
    KeyStoreCustom("PartsUserdData", ProgressJson::PartsUserdData());
}

void DBManager::SaveUserData() {
    KeyStoreCustom("UserData", ProgressJson::UserData());
}

void DBManager::SaveAllBuffsState() {
    KeyStoreCustom("TimeBuffs", ProgressJson::TimeBuffs());
}

void DBManager::SaveAchievementData() {
    KeyStoreCustom("AchievementsData", ProgressJson::AchievementsData());
}
