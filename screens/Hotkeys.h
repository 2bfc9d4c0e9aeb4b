// The keyboard's shortcuts on a desktop: Space collects (on the main screen it presses the
// collect button, in the gather panel its plain gather button), 1 to 5 open the five tabs in
// the order they stand on the screen, B taps the speed-up, M switches the sound, F1 or ?
// shows the list of keys. Escape, which closes the panel on top, is the main screen's own and
// stays on whatever this switch says.
//
// Each key presses the control a finger would, with that control's own guards, sounds and
// refusals; keys that act on the main screen act only while no panel lies over it. None acts
// while a text field has the keyboard (the letters belong to the text), during the tutorial
// or while a video plays. The player turns them off in the settings list; the choice is kept
// in the settings store under "Hotkeys" ("On" or "Off", anything else reads as on).
//
// Carried by the main screen's template, beside UIMainFactory.
#pragma once

#include "core/Component.h"
#include "core/Input.h"

class Hotkeys : public platform::Component {
  public:
    static constexpr const char* kStoreKey = "Hotkeys";

    static bool Enabled();
    static void SetEnabled(bool on);
    // Why keys are not taken now: a text field has the keyboard, the tutorial runs, a video
    // plays.
    static bool KeysHeldBack();
    // The key list panel opens, or closes when it is already on top.
    static void ToggleKeyList();

    void Update() override;

  private:
    // What `key` does now; false when it does nothing.
    bool Act(platform::KeyCode key);
};
