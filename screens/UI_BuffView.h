// One buff view beside the line: a picture or a multiplier, the time left and a fill.
#pragma once

#include "core/Component.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

class UI_BuffView : public platform::Component {
  public:
    platform::GameObject* _buffItem = nullptr;
    platform::Text* _buffItemMainText = nullptr;
    platform::Text* _buffItemTimeText = nullptr;
    platform::Image* _itemImage = nullptr;
    platform::Image* _itemImagefill = nullptr;

    // Finds the view's parts; the main screen calls it too, since a view that starts hidden
    // is not awake until it is first shown.
    void FindParts();
    void Awake() override { FindParts(); }
};
