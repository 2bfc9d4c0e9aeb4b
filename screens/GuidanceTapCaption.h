// The tutorial's sentence for the step that has no mask: while the finger points at the
// tutorial's vehicle, a line under the top bar says to tap it. It is on a label of the main
// screen and looks at the tutorial's state each frame; it shows nothing otherwise.
#pragma once

#include "core/Component.h"

namespace platform {
class Text;
}

class GuidanceTapCaption : public platform::Component {
  public:
    void Awake() override;
    void Update() override;

  private:
    platform::Text* text_ = nullptr;
    bool shown_ = false;
};
