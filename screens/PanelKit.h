// Small helpers the truck, achievements, settings, rating and agreement panels share: their
// texts, sounds, design events and events, finding their template's children, and the grey
// look of a control that cannot be pressed.
#pragma once

#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Log.h"

namespace platform {
class Animation;
class Button;
class Component;
class Image;
class Text;
}  // namespace platform
namespace CommonWorkFlow {
class CEventObj;
class LogicScheduler;
}  // namespace CommonWorkFlow
class MapRoot;

namespace panel_kit {

// The text of `key` in the player's language.
std::string Word(const std::string& key);
// The design event `key` of the statistics table.
void Design(const std::string& key, const std::vector<std::string>& args = {});
void Send(const char* event, CommonWorkFlow::CEventObj* payload = nullptr);
void ButtonSound();
// A rewarded video is ready to be watched.
bool VideoReady();
void CloseCurrentPanel();
CommonWorkFlow::LogicScheduler* Scheduler();
MapRoot* Map();

void SetActive(platform::Component* c, bool active);
void SetActive(platform::GameObject* go, bool active);
void SetText(platform::Text* t, const std::string& s);
void Play(platform::Animation* a);
bool Shown(const platform::Component* c);

// A button, its caption and its icons greyed out and not pressable, or back to normal.
void Grey(platform::Button* button, platform::Text* caption,
          std::initializer_list<platform::Image*> images);
void Ungrey(platform::Button* button, platform::Text* caption,
            std::initializer_list<platform::Image*> images);

// The component `T` on the child at `path` of `root`; a template without it is logged with
// the panel's name, and the panel goes on without that part.
template <class T>
T* Child(platform::GameObject* root, const std::string& path, const char* panel) {
    platform::GameObject* go = root ? root->Find(path) : nullptr;
    T* c = go ? go->GetComponent<T>() : nullptr;
    if (!c)
        platform::Log::Error(std::string("the ") + panel + "'s template lacks \"" + path + "\"");
    return c;
}
platform::GameObject* ChildObject(platform::GameObject* root, const std::string& path,
                                  const char* panel);

}  // namespace panel_kit
