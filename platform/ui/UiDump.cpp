/*
 * Walks the hierarchy under each canvas depth first and appends one entry per object to a single
 * flat array, parents ahead of their children. The pixel transform and the state of the canvas
 * groups above are handed down the recursion. UpdatePlacement runs before a canvas's pixel
 * transform is read.
 */
#include "ui/UiDump.h"

#include <algorithm>

#include "core/GameObject.h"
#include "ui/Canvas.h"
#include "ui/CanvasGroup.h"
#include "ui/Interactable.h"
#include "ui/RectTransform.h"
#include "ui/Text.h"
#include "ui/UiPath.h"

namespace platform {

namespace {
void DumpNode(GameObject* go, const Affine2D& toPixels, bool groupInteractable,
              nlohmann::json& out) {
    nlohmann::json n;
    n["path"] = UniquePath(go);
    n["active"] = go->activeInHierarchy();
    // A group can only take interactability away: once one above says no, one below cannot restore
    // it. A disabled group changes nothing.
    if (auto* cg = go->GetComponent<CanvasGroup>(); cg && cg->enabled())
        groupInteractable = groupInteractable && cg->interactable;
    if (auto* t = go->GetComponent<Text>()) n["text"] = t->text();
    // The first Interactable found decides; an object without one gets no such key.
    for (auto& c : go->components())
        if (auto* i = dynamic_cast<Interactable*>(c.get())) {
            n["interactable"] = groupInteractable && i->IsInteractable();
            break;
        }
    if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) {
        Affine2D m = toPixels * rt->localToWorldMatrix();
        Rect r = rt->rect();
        Vec2 a = m.Apply({r.xMin(), r.yMin()}), b = m.Apply({r.xMax(), r.yMax()});
        // Either axis may run backwards after the transform, so the corners are sorted: (10, 200)
        // and (110, 150) give [10, 150, 100, 50].
        n["rect"] = {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                     std::abs(b.y - a.y)};
    }
    out.push_back(std::move(n));
    for (std::size_t i = 0; i < go->childCount(); ++i)
        DumpNode(go->child(i), toPixels, groupInteractable, out);
}
}  // namespace

nlohmann::json DumpUiTree() {
    nlohmann::json out = nlohmann::json::array();
    for (Canvas* c : Canvas::all()) {
        c->UpdatePlacement();
        DumpNode(c->gameObject(), c->WorldToPixels(), true, out);
    }
    return out;
}

}  // namespace platform
