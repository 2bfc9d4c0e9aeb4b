/*
 * Holds one replaceable maker of rectangle transforms; until one is set, MakeRect gives a plain
 * Transform.
 */
#include "core/TransformFactory.h"

#include "core/Transform.h"

namespace platform {

namespace {
// A function-local static is built on first use, so registering during static initialization works
// too.
std::function<std::unique_ptr<Transform>()>& RectFactory() {
    static std::function<std::unique_ptr<Transform>()> f;
    return f;
}
}  // namespace

void TransformFactory::SetRectFactory(std::function<std::unique_ptr<Transform>()> make) {
    RectFactory() = std::move(make);
}

std::unique_ptr<Transform> TransformFactory::MakeRect() {
    if (RectFactory()) return RectFactory()();
    return std::make_unique<Transform>();
}

}  // namespace platform
