/*
 * Outside loading, the state changes only in Set, which may refuse to switch off, then stores the
 * state, shows it, has the group switch the others off and last tells the listeners. Deserialize
 * writes the loaded state directly, and the group it reads takes effect only in Awake. A toggle
 * and its group refer to each other, so set_group updates both sides.
 */
#include "ui/Toggle.h"

#include <algorithm>

#include "core/GameObject.h"
#include "resources/FieldReader.h"
#include "ui/Graphic.h"

namespace platform {

void Toggle::Awake() {
    Selectable::Awake();
    if (pendingGroup_) set_group(pendingGroup_.get());
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (group_) group_->Unregister(this);
}

void Toggle::set_group(ToggleGroup* g) {
    if (group_) group_->Unregister(this);
    group_ = g;
    if (g) {
        // Registering comes first: where no empty choice is allowed and A is on when B joins while
        // on, A goes off only because it finds B in the group's list.
        g->Register(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) g->gameObject()->SetActive(isOn_);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    // In a group that allows no empty choice, the one that is on stays on.
    if (!on && group_ && !group_->allowSwitchOff && group_->AnyTogglesOn()) {
        bool othersOn = false;
        for (auto& t : group_->toggles())
            if (t && t.get() != this && t->isOn()) othersOn = true;
        if (!othersOn) return;
    }
    // The state is stored before the group is told; otherwise the toggle being switched off could
    // find no other one on and refuse.
    isOn_ = on;
    ShowGraphic();
    if (on && group_) group_->NotifyToggleOn(this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::set_isOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    set_isOn(!isOn_);
}

void Toggle::Deserialize(FieldReader& f) {
    Selectable::Deserialize(f);
    f.Read("isOn", isOn_);
    f.ReadRef("graphic", graphic);
    f.ReadRef("group", pendingGroup_);
}

void ToggleGroup::Register(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    // The others go off with notification, even when `on` itself was set without it.
    for (auto& t : toggles_)
        if (t && t.get() != on && t->isOn()) t->set_isOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](auto& t) { return t && t->isOn(); });
}

void ToggleGroup::Deserialize(FieldReader& f) {
    f.Read("allowSwitchOff", allowSwitchOff);
}

}  // namespace platform
