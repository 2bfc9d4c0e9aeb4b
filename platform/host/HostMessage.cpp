#include "host/HostMessage.h"

#include <vector>

#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Log.h"

namespace platform {

void SendHostMessage(std::string objectName, std::string method, std::string text) {
    Engine::Get().Post([objectName = std::move(objectName), method = std::move(method),
                        text = std::move(text)] { DeliverHostMessage(objectName, method, text); });
}

bool DeliverHostMessage(const std::string& objectName, const std::string& method,
                        const std::string& text) {
    // Only a name, never a path: a phone host addresses a root object by its name.
    GameObject* target =
        objectName.find('/') == std::string::npos ? GameObject::FindInScenes(objectName) : nullptr;
    if (!target) {
        Log::Error("host message " + LogValue(method) + " dropped: no active object named \"" +
                   LogValue(objectName) + "\"");
        return false;
    }
    // A receiver may add or destroy components while it handles the message.
    std::vector<Ref<Component>> receivers;
    for (auto& c : target->components())
        if (dynamic_cast<HostMessageReceiver*>(c.get()) && c->isActiveAndEnabled())
            receivers.emplace_back(c.get());
    bool handled = false;
    for (auto& r : receivers)
        if (Component* c = r.get())
            handled = dynamic_cast<HostMessageReceiver*>(c)->OnHostMessage(method, text) || handled;
    if (!handled)
        Log::Error("host message dropped: the object \"" + LogValue(objectName) +
                   "\" has no method " + LogValue(method));
    return handled;
}

}  // namespace platform
