// The automatic player and the slow reward tracks: it accepts the agreement, loads the truck
// whenever a video is ready and collects it once it has arrived, collects the achievements the
// main screen's badge announces (five-fold when a video is ready), and answers the rating
// prompt with "not now". As everywhere, it acts only through the pointer.
#include "app/Autoplay.h"
#include "core/GameObject.h"
#include "core/Time.h"
#include "data/GameDataUtils.h"
#include "factory/MapRoot.h"
#include "screens/UIAchievementsOptionItem.h"
#include "ui/Button.h"
#include "ui/InputScript.h"

using platform::GameObject;

namespace {

const std::string kUI = "UI_Canvas/UI/";
const std::string kTruck = kUI + "UITruckPanel/Panel_Truck/";
const std::string kAchievements = kUI + "UIAchievements/";
// How often it looks at the truck and the achievements when nothing calls for it.
constexpr double kTruckEvery = 30;
constexpr double kAchievementsEvery = 20;

GameObject* Shown(const std::string& path) {
    GameObject* go = GameObject::FindInScenes(path);
    return go && go->activeInHierarchy() ? go : nullptr;
}

bool CanPress(GameObject* go) {
    auto* b = go ? go->GetComponent<platform::Button>() : nullptr;
    return b && b->IsInteractable();
}

}  // namespace

bool Autoplay::AnswerAgreement() {
    if (!Shown(kUI + "EUAgreement")) return false;
    if (Shown(kUI + "EUAgreement/Background_1"))
        return PressPath(kUI + "EUAgreement/Background_1/AgreeBut", "accepts the agreement");
    return PressPath(kUI + "EUAgreement/Background_0/ContinueButton", "accepts the agreement");
}

bool Autoplay::SlowTracks() {
    const double now = platform::Time::unscaledTime();
    if (Shown(kUI + "UIWebAddress"))
        return PressPath(kUI + "UIWebAddress/Panel/Button_Close", "closes the web address");
    if (Shown(kUI + "UIGuidedScore"))
        return PressPath(kUI + "UIGuidedScore/BG/Button_Close", "leaves the rating for later");

    // The truck: load it while a video is ready, collect it once it is there.
    if (Shown(kUI + "UITruckPanel")) {
        if (CanPress(Shown(kTruck + "TruckButton")))
            return PressPath(kTruck + "TruckButton",
                             MapRoot::_instance && MapRoot::_instance->isGainTruck
                                 ? "collects the truck"
                                 : "loads the truck");
        nextTruckLook_ = now + kTruckEvery;
        return PressPath(kTruck + "CloseButton/Image", "closes the truck panel");
    }
    // The achievements: every row that can be collected, then the panel closes.
    if (Shown(kAchievements)) {
        // The rows share one name: each button is pressed where it is on the screen.
        auto press = [this](GameObject* button, const char* why) {
            auto at = platform::InputScript::ScreenPointOf(button);
            return CanPress(button) && at && PressScreen(*at, why);
        };
        GameObject* content = Shown(kAchievements + "Scroll View/Content");
        for (std::size_t i = 0; content && i < content->childCount() && achievementPresses_ < 12;
             ++i) {
            GameObject* row = content->child(i);
            auto* cell = row->GetComponent<UIAchievementsOptionItem>();
            if (!cell || !row->activeInHierarchy() || cell->isClick) continue;
            if (press(row->Find("Button_Double"), "collects an achievement five-fold") ||
                press(row->Find("Button_Gather"), "collects an achievement")) {
                ++achievementPresses_;
                return true;
            }
        }
        achievementPresses_ = 0;
        nextAchievementsLook_ = now + kAchievementsEvery;
        return PressPath(kAchievements + "Panel/Button_Close/Image", "closes the achievements");
    }
    // Opened when something waits there, and now and then to look.
    if (!Shown(kUI + "UIMainFactory") || Shown(kUI + "UIGather")) return false;
    const bool badge = Shown(kUI + "UIMainFactory/Achievements/Window/status1") != nullptr;
    if (badge && now >= nextAchievementsLook_) {
        nextAchievementsLook_ = now + kAchievementsEvery;
        return PressPath(kUI + "UIMainFactory/Achievements", "opens the achievements");
    }
    MapRoot* map = MapRoot::_instance;
    const BaseBuff& truck = GameDataUtils::_AllBuffsList[4];
    const bool worthALook = (map && map->isGainTruck) || truck.mlevel < MapRoot::kTruckMaxLoads;
    if (worthALook && now >= nextTruckLook_) {
        nextTruckLook_ = now + kTruckEvery;
        return PressPath(kUI + "UIMainFactory/TruckButton", "opens the truck panel");
    }
    return false;
}
