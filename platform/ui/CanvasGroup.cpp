/*
 * Finds the canvas group on an object and loads its settings; the component search is skipped
 * while no group is alive.
 */
#include "ui/CanvasGroup.h"

#include "core/GameObject.h"

#include "resources/FieldReader.h"

namespace platform {

CanvasGroup* CanvasGroup::On(GameObject* go) {
    return AnyExist() && go ? go->GetComponent<CanvasGroup>() : nullptr;
}

void CanvasGroup::Deserialize(FieldReader& f) {
    f.Read("alpha", alpha);
    f.Read("interactable", interactable);
    f.Read("blocksRaycasts", blocksRaycasts);
}

}  // namespace platform
