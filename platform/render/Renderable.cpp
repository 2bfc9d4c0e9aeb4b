/*
 * Keeps one shared list of borrowed renderable pointers in registration order; registering twice
 * adds nothing, and removing an absent one does nothing.
 */
#include "render/Renderable.h"

#include <algorithm>

namespace platform {

namespace {
std::vector<Renderable*>& List() {
    static std::vector<Renderable*> l;
    return l;
}
}  // namespace

void Renderable::Register(Renderable* r) {
    auto& l = List();
    if (std::find(l.begin(), l.end(), r) == l.end()) l.push_back(r);
}

void Renderable::Unregister(Renderable* r) {
    std::erase(List(), r);
}

const std::vector<Renderable*>& Renderable::all() {
    return List();
}

}  // namespace platform
