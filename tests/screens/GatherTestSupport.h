// The whole game booted headless with a scripted desktop host (no video until a test makes
// one ready; videos end only when the test says) and the design events kept in memory, for
// the tests of the gather panel and of the coin flights.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/Transform.h"
#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "framework/CEventMonitor.h"
#include "framework/PanelManager.h"
#include "harness/GameHarness.h"
#include "host/Analytics.h"
#include "host/DesktopHost.h"
#include "host/NativeHost.h"
#include "screens/UIGather.h"
#include "ui/InputScript.h"

namespace gather_testing {

struct RecordedEvents : platform::AnalyticsSink {
    std::vector<std::string> ids;
    void DesignEvent(const std::string& id) override { ids.push_back(id); }
    int Count(const std::string& id) const {
        return static_cast<int>(std::count(ids.begin(), ids.end(), id));
    }
};

// What the panel told the rest of the game, by event name, with the amount it carried.
struct SentEvents {
    struct Sent {
        std::string name;
        platform::BigInteger money;
        int animType = 0;
    };
    std::vector<Sent> sent;
    void Listen(const std::string& name) {
        CommonWorkFlow::CommonFlowEventMonitor::AddEventListener(
            name, CommonWorkFlow::ListenerDel<CommonWorkFlow::CEventObj>(
                      [this](const std::string& key, CommonWorkFlow::CEventObj* e) {
                          sent.push_back({key, e ? e->_Money : platform::BigInteger(-1),
                                          e ? e->GatherTypeAnim : -1});
                      }));
    }
    int Count(const std::string& name) const {
        return static_cast<int>(
            std::count_if(sent.begin(), sent.end(), [&](const Sent& s) { return s.name == name; }));
    }
};

class GatherGameTest : public ::testing::Test {
  protected:
    static constexpr const char* kPanel = "UI_Canvas/UI/UIGather";

    void SetUp() override {
        game = std::make_unique<GameHarness>();
        events = std::make_shared<RecordedEvents>();
        platform::Analytics::SetSink(events);
        platform::HostSettings settings;
        settings.video = platform::VideoAvailability::Never;
        host = std::make_shared<platform::DesktopHost>(settings);
        host->ScriptVideos(platform::ScriptedVideo::Endless);
        platform::NativeHost::Install(host);
        platform::Engine::Get().AddSystem(host.get());
        ASSERT_TRUE(game->BootToFactory());
        gc = GameController::_instance;
        ASSERT_NE(gc, nullptr);
        // A player past the tutorial, far from the next level.
        GameDataUtils::IsinGuidance = false;
        GameDataUtils::_currentMoney = platform::BigInteger(0);
        GameDataUtils::_currentExp = platform::BigInteger(0);
        GameDataUtils::_currentLevelMaxExp =
            *platform::BigInteger::Parse("1" + std::string(40, '0'));
        for (const char* name : {"GatherMoney", "UpdateTextMoney", "ShowCoinAnimation"})
            sent.Listen(name);
    }

    void TearDown() override {
        game.reset();
        platform::NativeHost::Install(nullptr);
        host.reset();
        platform::Analytics::SetSink(nullptr);
    }

    UIGather* Panel() const {
        PanelManager* pm = PanelManager::mInstance;
        platform::Transform* t = pm ? pm->UITransform()->Find("UIGather") : nullptr;
        return t ? t->gameObject()->GetComponent<UIGather>() : nullptr;
    }
    bool PanelShown() const {
        UIGather* p = Panel();
        return p && p->gameObject()->activeInHierarchy();
    }
    // Opens the panel as the game does and lets its opening animation play out.
    UIGather* Open(const platform::BigInteger& money, int mode) {
        if (mode == 2)
            gc->OpenUIGather(money);
        else
            gc->OpenUIGather(money, mode == 0);
        game->Frames(30);
        return Panel();
    }
    // A click on a control of the panel as the player makes it: at its centre on the screen.
    void Click(const std::string& child) {
        ClickPath(std::string(kPanel) + "/Panel_Gather/" + child);
    }
    void ClickPath(const std::string& path) {
        auto at = platform::InputScript::ScreenPointOf(path);
        ASSERT_TRUE(at) << path << " is not on the screen";
        platform::Input::PointerMove(*at);
        platform::Input::PointerDown(*at);
        platform::Input::PointerUp(*at);
        game->Frames(2);
    }
    void MakeVideoReady() {
        host->SetVideoReady(true);
        game->Frames(1);
    }

    std::unique_ptr<GameHarness> game;
    std::shared_ptr<RecordedEvents> events;
    std::shared_ptr<platform::DesktopHost> host;
    SentEvents sent;
    GameController* gc = nullptr;
};

}  // namespace gather_testing
