/*
 * Takes a backup of the saved game at the start and again after every period. Start and LoopBackup
 * each schedule the next round whatever TakeBackup did, so a skipped or failed backup does not end
 * the series.
 */
#include "factory/SaveBackupSchedule.h"

#include "core/Log.h"
#include "data/SaveBackups.h"
#include "factory/GameController.h"
#include "factory/GameRestart.h"
#include "framework/LogicScheduler.h"
#include "store/Prefs.h"
#include "store/SettingsStore.h"

namespace {
constexpr const char* kLoopKey = "LoopSaveBackup";
}

void SaveBackupSchedule::Start() {
    TakeBackup("start");
    if (GameController* gc = GameController::_instance)
        gc->mLogicScheduler().Schedule(this, &SaveBackupSchedule::LoopBackup, kPeriodSeconds,
                                       kLoopKey);
}

void SaveBackupSchedule::LoopBackup() {
    TakeBackup("hourly");
    if (GameController* gc = GameController::_instance)
        gc->mLogicScheduler().Schedule(this, &SaveBackupSchedule::LoopBackup, kPeriodSeconds,
                                       kLoopKey);
}

void SaveBackupSchedule::TakeBackup(const char* reason) {
    platform::SettingsStore* store = platform::Prefs::store();
    // Only a persistent store has a file to copy, and nothing is copied while a restart is
    // pending.
    if (!store || !store->IsPersistent() || GameRestart::Pending()) return;
    // The hour's progress is in the backup, not only what the last autosave wrote.
    if (std::string_view(reason) != "start" && GameController::_instance)
        GameController::_instance->SaveAllProgress();
    std::string error;
    if (auto name = SaveBackups::Make(store->File().parent_path(), reason, error)) {
        // Set on success only, so after a failure the name of the last good backup remains.
        lastBackup_ = *name;
        platform::Log::Info("backup of the saved game taken: " + *name);
    } else {
        platform::Log::Error("no backup of the saved game this time: " + error);
    }
}
