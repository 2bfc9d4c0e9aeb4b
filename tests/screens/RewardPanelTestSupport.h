// The whole game booted headless with a scripted desktop host, for the tests of the luck panel,
// the special-event panel, the main screen's status widgets and level mode: a player past the
// tutorial, no video until a test makes one ready, videos that end when the test says.
// A test file that uses it includes "screens/GatherTestSupport.h" first, which also puts it in
// the whole-game program.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/BigInteger.h"
#include "core/GameObject.h"
#include "core/Transform.h"
#include "data/EventRecords.h"
#include "data/GameDataUtils.h"
#include "framework/PanelManager.h"
#include "screens/GatherTestSupport.h"
#include "screens/UILuck.h"
#include "screens/UIMainFactory.h"
#include "screens/UIRandomEventSP.h"
#include "ui/Button.h"
#include "ui/InputScript.h"

namespace reward_testing {

inline platform::BigInteger Cash(const char* thousandths) {
    return *platform::BigInteger::Parse(thousandths);
}

inline bool Shown(const platform::Component* c) {
    return c && c->gameObject()->activeInHierarchy();
}

inline bool Usable(const platform::Button* b) {
    return Shown(b) && b->IsInteractable();
}

inline RandomContentText TextRow(const std::vector<RandomContentText>& rows,
                                 const std::string& id) {
    for (const auto& r : rows)
        if (r.StrID == id) return r;
    ADD_FAILURE() << "no text row " << id;
    return {};
}

class RewardPanelTest : public gather_testing::GatherGameTest {
  protected:
    static constexpr const char* kLuck = "UI_Canvas/UI/UILuck/Panel_Luck/";
    static constexpr const char* kSpecial = "UI_Canvas/UI/UI_RandomEventSP/Panel_Luck/";
    static constexpr const char* kScreen = "UI_Canvas/UI/UIMainFactory/";

    template <class T>
    static T* PanelNamed(const char* name) {
        PanelManager* pm = PanelManager::mInstance;
        platform::Transform* t = pm ? pm->UITransform()->Find(name) : nullptr;
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    UILuck* Luck() const { return PanelNamed<UILuck>("UILuck"); }
    UIRandomEventSP* Special() const { return PanelNamed<UIRandomEventSP>("UI_RandomEventSP"); }
    UIMainFactory* Screen() const { return PanelNamed<UIMainFactory>("UIMainFactory"); }
    bool LuckShown() const { return Shown(Luck()); }
    bool SpecialShown() const { return Shown(Special()); }

    // The base income per second: one owned kind worth `perSecond` (in thousandths).
    static void SetIncomePerSecond(const platform::BigInteger& perSecond) {
        for (OptionData& row : GameDataUtils::_ballOptionData)
            row.IsUpgrades = false;
        GameDataUtils::_ballOptionData.at(0).IsUpgrades = true;
        GameDataUtils::_ballOptionData.at(0)._mlebelPrice = perSecond;
    }

    // Opens the luck panel as the special project's tap does and lets it pop up.
    UILuck* OpenLuck(const std::string& id) {
        gc->OpenUILuck(TextRow(GameDataUtils::_randomContentText, id));
        game->Frames(20);
        return Luck();
    }
    void ClickLuck(const std::string& child) { ClickPath(std::string(kLuck) + child); }
    void ClickSpecial(const std::string& child) { ClickPath(std::string(kSpecial) + child); }
    // The host says the video that is playing was watched to the end.
    void Reward() {
        host->FinishVideo(true);
        game->Frames(2);
    }
};

}  // namespace reward_testing
