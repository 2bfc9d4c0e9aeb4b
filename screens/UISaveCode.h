// The save-code panel, opened from the settings list: "Export" writes the saved game as a
// code to the data folder's code file and to the clipboard; "Import from clipboard" and
// "Import from file" check a code completely before anything changes and, when it can be
// loaded, keep the current save as a backup and start the game over from the code
// (SaveToolsInGame.h). A code that is refused leaves everything as it was and the panel says
// why in the player's language. It offers nothing, so Escape and a quit just close it.
//
// Template "Prefabs/UI/UI_SaveCode": under "Panel_SaveCode" the "Title", "Text" and "Status"
// texts, the buttons "Button_Export", "Button_ImportClipboard" and "Button_ImportFile"
// (captions "com/Text") and "Button_Close".
#pragma once

#include "framework/BaseView.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

class UISaveCode : public BaseView {
  public:
    static UISaveCode* Open();

    void Awake() override;
    void OnEnter() override;
    void OnExport();
    void OnImportClipboard();
    void OnImportFile();

    platform::Text* status() const { return status_; }

  private:
    void Show(bool ok, const std::string& text);
    platform::Text *title_ = nullptr, *info_ = nullptr, *status_ = nullptr;
    platform::Button *export_ = nullptr, *fromClipboard_ = nullptr, *fromFile_ = nullptr,
                     *close_ = nullptr;
    platform::Text *exportText_ = nullptr, *clipboardText_ = nullptr, *fileText_ = nullptr;
};
