/*
 * Wraps calls to the game's shared services and to interface parts so that panels need not repeat
 * the null checks. The helpers that take a part do nothing when it is null, which lets a panel
 * pass on whatever its template lookup returned. Those that reach for the controller, the panel
 * manager or the video service cope with its absence in the same way, by returning null or false
 * or by doing nothing.
 */
#include "screens/PanelKit.h"

#include "anim/Animation.h"
#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "framework/CEventMonitor.h"
#include "framework/MSoundManager.h"
#include "framework/PanelManager.h"
#include "presentation/ImageGrey.h"
#include "services/SDKSupervisorDemo.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Text.h"

namespace panel_kit {

std::string Word(const std::string& key) {
    return GameDataUtils::GetUnitLanguageStr(key);
}

void Design(const std::string& key, const std::vector<std::string>& args) {
    SDKSupervisorDemo::GADesignEvent(key, args);
}

void Send(const char* event, CommonWorkFlow::CEventObj* payload) {
    CommonWorkFlow::CommonFlowEventMonitor::DisPatchEvent(event, payload);
}

void ButtonSound() {
    MSoundManager::PlaySound("Button", 1);
}

bool VideoReady() {
    return SDKSupervisorDemo::_ins && SDKSupervisorDemo::_ins->HasVideoADS();
}

void CloseCurrentPanel() {
    if (PanelManager* pm = PanelManager::instance()) pm->CloseCurrentPanel();
}

// Null while there is no game controller, so callers check the result before they schedule
// anything.
CommonWorkFlow::LogicScheduler* Scheduler() {
    GameController* gc = GameController::_instance;
    return gc ? &gc->mLogicScheduler() : nullptr;
}

MapRoot* Map() {
    GameController* gc = GameController::_instance;
    return gc ? gc->_mapRoot() : nullptr;
}

void SetActive(platform::Component* c, bool active) {
    if (c) c->gameObject()->SetActive(active);
}

void SetActive(platform::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

void SetText(platform::Text* t, const std::string& s) {
    if (t) t->set_text(s);
}

void Play(platform::Animation* a) {
    if (a) a->Play();
}

// Asks about the whole chain of parents: after SetActive(c, true) this is still false while a
// parent is hidden.
bool Shown(const platform::Component* c) {
    return c && c->gameObject()->activeInHierarchy();
}

void Grey(platform::Button* button, platform::Text* caption,
          std::initializer_list<platform::Image*> images) {
    if (button) button->set_interactable(false);
    if (caption) ImageGrey::OnTextGrey(caption);
    for (platform::Image* image : images)
        if (image) ImageGrey::OnImageGrey(image);
}

// Clearing the material removes whatever material is set, not just the grey one, so a part with a
// material of its own would lose it here.
void Ungrey(platform::Button* button, platform::Text* caption,
            std::initializer_list<platform::Image*> images) {
    if (button) button->set_interactable(true);
    if (caption) caption->material.reset();
    for (platform::Image* image : images)
        if (image) image->material.reset();
}

platform::GameObject* ChildObject(platform::GameObject* root, const std::string& path,
                                  const char* panel) {
    platform::GameObject* go = root ? root->Find(path) : nullptr;
    // A null root is reported like a missing child. The null result can go straight to SetActive,
    // which ignores it.
    if (!go)
        platform::Log::Error(std::string("the ") + panel + "'s template lacks \"" + path + "\"");
    return go;
}

}  // namespace panel_kit
