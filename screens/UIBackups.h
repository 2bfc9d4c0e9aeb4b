// The backups list, opened by the settings list's "Restore" row: the saved game's backups
// (SaveBackups.h), newest first, each with the moment it was taken and why, and a button that
// restores it. A restore keeps the save it replaces as one more backup and starts the game
// over from the backup (SaveToolsInGame.h); a backup that cannot be loaded is refused and
// nothing changes. It offers nothing, so Escape and a quit just close it.
//
// Template "Prefabs/UI/UI_Backups": under "Panel_Backups" the "Title", "Text" and "Status"
// texts, the rows "Row_0".."Row_9" with a "Name" text and a "Button_Restore" (caption
// "com/Text"), and "Button_Close".
#pragma once

#include <string>
#include <vector>

#include "framework/BaseView.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

class UIBackups : public BaseView {
  public:
    static constexpr int kRows = 10;

    static UIBackups* Open();

    void Awake() override;
    void OnEnter() override;
    void Refresh();
    void OnRestore(int row);

    platform::Text* status() const { return status_; }
    // The backup each shown row restores.
    const std::vector<std::string>& shown() const { return shown_; }

  private:
    platform::Text *title_ = nullptr, *info_ = nullptr, *status_ = nullptr;
    platform::Button* close_ = nullptr;
    std::vector<platform::GameObject*> rows_;
    std::vector<platform::Text*> names_, captions_;
    std::vector<std::string> shown_;
};
