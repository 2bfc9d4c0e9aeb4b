#include "ui/CanvasGroup.h"

#include "resources/FieldReader.h"

namespace platform {

void CanvasGroup::Deserialize(FieldReader& f) {
    f.Read("alpha", alpha);
    f.Read("interactable", interactable);
    f.Read("blocksRaycasts", blocksRaycasts);
}

}  // namespace platform
