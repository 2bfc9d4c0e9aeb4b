// The switch at the top of the vehicle and parts lists: each press moves the list's batch on
// (x1, x10, MAX, x1...), keeps the choice and shows the rows' new prices at once.
//
// Template fields: "list" ("Vehicles" or "Parts"); a Button on the same object and its caption
// in the child "Text".
#pragma once

#include "core/Component.h"
#include "factory/BatchBuy.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

class BatchSwitch : public platform::Component {
  public:
    BatchList list = BatchList::Vehicles;

    void Deserialize(platform::FieldReader& fields) override;
    void Awake() override;
    void Start() override;
    void OnPress();
    // The caption of the current choice, in the player's language.
    void ShowChoice();

  private:
    platform::Button* button_ = nullptr;
    platform::Text* caption_ = nullptr;
};
