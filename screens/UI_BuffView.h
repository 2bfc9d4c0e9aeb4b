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

    void Awake() override;
};
