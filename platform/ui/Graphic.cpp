/*
 * Holds what drawable interface elements share: finding their rectangle and canvas, the grey test,
 * the default hit test and loading.
 */
#include "ui/Graphic.h"

#include "core/GameObject.h"
#include "render/Material.h"
#include "resources/FieldReader.h"
#include "ui/Canvas.h"
#include "ui/RectTransform.h"

namespace platform {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
    return gameObject()->GetComponentInParent<Canvas>();
}

bool Graphic::IsGrey() const {
    return material && material->IsGrey();
}

// The whole rectangle catches the pointer, whatever is drawn in it; without a RectTransform
// nothing is hit.
bool Graphic::HitLocal(Vec2 local) const {
    RectTransform* rt = rectTransform();
    return rt && rt->rect().Contains(local);
}

void Graphic::Deserialize(FieldReader& f) {
    f.Read("color", color);
    f.Read("raycastTarget", raycastTarget);
    f.ReadAsset("material", material);
}

}  // namespace platform
