// The framework's callback types: actions with zero to four arguments; empty means absent.
#pragma once

#include <functional>

namespace CommonWorkFlow {

template <class... Args>
using Callback = std::function<void(Args...)>;

}  // namespace CommonWorkFlow
