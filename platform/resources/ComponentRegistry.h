// Component types by the names that prefab and scene files use for them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Component.h"

namespace platform {

class ComponentRegistry {
  public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    static void Register(std::string typeName) {
        RegisterFactory(std::move(typeName), [] {
            auto c = std::make_unique<T>();
            c->listensToContactStay_ = detail::OverridesContactStay<T>();
            return c;
        });
    }
    static void RegisterFactory(std::string typeName, Factory factory);
    // A new component of the named type, or nothing for an unknown name.
    static std::unique_ptr<Component> Create(std::string_view typeName);
    static bool Has(std::string_view typeName);
    static std::vector<std::string> Names();
};

}  // namespace platform
