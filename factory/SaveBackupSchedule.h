// Takes a backup of the settings database (SaveBackups.h) when the game scene starts and then
// after every hour of play: hours of game time counted by the scheduler, so time minimised or
// paused does not count. A backup that cannot be made is logged and tried again at the next
// hour; the game plays on. A store without a file (tests, a folder that cannot be opened) has
// nothing to back up.
#pragma once

#include <string>

#include "core/Component.h"

class SaveBackupSchedule : public platform::Component {
  public:
    static constexpr float kPeriodSeconds = 3600.0f;

    void Start() override;
    // One backup now, then the next in an hour.
    void LoopBackup();

    const std::string& lastBackup() const { return lastBackup_; }

  private:
    void TakeBackup(const char* reason);
    std::string lastBackup_;
};
