/*
 * Keeps one process-wide table from type name to factory, filled by registration and read by
 * Create, which also stamps the new component with its name.
 */
#include "resources/ComponentRegistry.h"

#include <map>

#include "core/Component.h"

namespace platform {

namespace {
// Built on first use, so registering during static initialisation works. std::less<> lets a
// string_view be looked up without building a string.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> f;
    return f;
}
}  // namespace

void ComponentRegistry::RegisterFactory(std::string typeName, Factory factory) {
    // Registering a name again replaces its earlier factory.
    Factories()[std::move(typeName)] = std::move(factory);
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) {
    auto it = Factories().find(typeName);
    if (it == Factories().end()) return nullptr;
    auto c = it->second();
    c->typeName_ = std::string(typeName);
    return c;
}

bool ComponentRegistry::Has(std::string_view typeName) {
    return Factories().find(typeName) != Factories().end();
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (auto& [k, v] : Factories())
        out.push_back(k);
    return out;
}

}  // namespace platform
