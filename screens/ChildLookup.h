// Finding a component on a child of a screen by its path ("UITop/TopPanle/Text_Count").
#pragma once

#include <string_view>

#include "core/GameObject.h"
#include "core/Transform.h"

template <class T>
T* ChildComponent(platform::Transform* root, std::string_view path) {
    platform::Transform* t = root ? root->Find(path) : nullptr;
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
