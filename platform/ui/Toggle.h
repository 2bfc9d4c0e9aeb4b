// A switch that is on or off; in a group, turning one on turns the others off.
#pragma once

#include <vector>

#include "core/Object.h"
#include "ui/Button.h"

namespace platform {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    UIEvent<bool> onValueChanged;
    // Shown while on (a check mark).
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void set_isOn(bool on);
    // Sets the state without telling the listeners.
    void SetIsOnWithoutNotify(bool on);

    ToggleGroup* group() const { return group_.get(); }
    void set_group(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;
    void Awake() override;
    void OnDestroy() override;
    void Deserialize(FieldReader& fields) override;

  private:
    void Set(bool on, bool notify);
    void ShowGraphic();
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<ToggleGroup> pendingGroup_;
};

class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;
    void NotifyToggleOn(Toggle* t);
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    bool AnyTogglesOn() const;
    const std::vector<Ref<Toggle>>& toggles() const { return toggles_; }
    void Deserialize(FieldReader& fields) override;

  private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace platform
