/*
 * Gives objects their ids and life tokens.
 */
#include "core/Object.h"

namespace platform {

namespace {
std::uint64_t g_nextId = 1;
}

Object::Object() : life_(std::make_shared<detail::LifeToken>()), id_(g_nextId++) {}

Object::~Object() {
    // Derived destructors run before this, while Refs still resolve.
    life_->alive = false;
}

}  // namespace platform
