// A small banner just under the main screen's top bar about the saved game, clear of the cash
// counter and the collect button, over the main screen and under the panels opened over it:
// - while progress cannot be saved (a folder that cannot be written, a locked or vanished
//   file) it says so and names the folder; it goes as soon as a save reaches the file again;
// - when a damaged save was set aside (the whole file, or single keys) it says so and names
//   the kept copy, until the player clicks the banner; what was clicked away stays away for
//   the rest of the run. While the tutorial runs, its mask takes the clicks, so the banner
//   does not offer one then.
// It looks at the settings store's health twice a second, and shows the "SaveNotice_*" texts
// of "Configs/Language" in the current language. Only a banner with something to click
// catches the pointer; the other never stands in the way of a tap on the line.
#pragma once

#include <cstddef>
#include <string>

#include "core/Component.h"
#include "core/Object.h"
#include "store/StoreHealth.h"

namespace platform {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace platform

class SaveNotice : public platform::Component {
  public:
    // Builds the banner below `topBar` (the main screen's "UITop"), as the screen's last
    // child, and shows what is due.
    static SaveNotice* Create(platform::Transform* topBar);

    void Update() override;
    // Looks at the store now rather than at the next half second.
    void Refresh();
    // Hides the damage shown now for the rest of the run; a click on the banner does this.
    void Dismiss();

    bool shown() const;
    // What the banner says ("" while hidden). Paths and keys in it carry invisible marks
    // (U+200B, U+200E) for wrapping and direction.
    const std::string& text() const { return text_; }

    // The banner's text for `health`, leaving out the first `dismissed` records set aside;
    // with `clickable` it ends with how to close it.
    static std::string Compose(const platform::StoreHealth& health, std::size_t dismissed,
                               bool clickable);

    static constexpr const char* kName = "SaveNotice";

  private:
    platform::Ref<platform::GameObject> banner_;
    platform::Ref<platform::Image> back_;
    platform::Ref<platform::Text> label_;
    std::size_t dismissed_ = 0;  // records set aside that the player has clicked away
    std::size_t recordsShown_ = 0;
    int framesToRefresh_ = 0;
    std::string text_;
};
