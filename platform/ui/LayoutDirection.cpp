/*
 * Holds the one reading direction all rectangles share, with a generation number that tells them
 * when their cached mirroring answers are out of date.
 */
#include "ui/LayoutDirection.h"

#include "core/GameObject.h"
#include "core/Scene.h"
#include "core/World.h"
#include "ui/RectTransform.h"

namespace platform {

namespace {
bool g_rightToLeft = false;
// Starts above the zero a rectangle's answer starts at, so that every first answer is fresh.
std::uint32_t g_generation = 1;

// Goes down only as far as the first rectangle on each branch, because RelayOutTree carries on to
// the rectangles below it.
void RelayOut(GameObject* go) {
    if (auto* rt = dynamic_cast<RectTransform*>(go->transform())) {
        rt->RelayOutTree();
        return;
    }
    for (std::size_t i = 0; i < go->childCount(); ++i)
        RelayOut(go->child(i));
}
}  // namespace

bool LayoutDirection::RightToLeft() {
    return g_rightToLeft;
}

void LayoutDirection::SetRightToLeft(bool rtl) {
    if (rtl == g_rightToLeft) return;
    g_rightToLeft = rtl;
    Invalidate();
    for (Scene* scene : World::Get().loadedScenes())
        for (GameObject* root : scene->GetRootGameObjects())
            RelayOut(root);
}

std::uint32_t LayoutDirection::Generation() {
    return g_generation;
}

void LayoutDirection::Invalidate() {
    // Skips 0 on wrap-around, as 0 is what a new rectangle holds before its first answer.
    if (++g_generation == 0) g_generation = 1;
}

}  // namespace platform
