// Whole-game scenarios of the random rewards, played through the pointer as a player would:
// the special project tapped on the line, a lucky 4x taken by video with the income four times
// while it runs, and special events taken free twice and then by video.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/BigInteger.h"
#include "core/Engine.h"
#include "core/GameObject.h"
#include "core/Input.h"
#include "core/Transform.h"
#include "data/GameDataUtils.h"
#include "factory/MapRoot.h"
#include "framework/PanelManager.h"
#include "harness/GameHarness.h"
#include "host/Analytics.h"
#include "host/DesktopHost.h"
#include "host/NativeHost.h"
#include "line/LineMarkers.h"
#include "render/Camera.h"
#include "screens/UILuck.h"
#include "screens/UIMainFactory.h"
#include "screens/UIRandomEventSP.h"
#include "screens/UI_BuffView.h"
#include "ui/Button.h"
#include "ui/InputScript.h"

using platform::BigInteger;

namespace {

// Installed as the analytics sink in SetUp, it keeps the ids in the order they arrive. A test can
// then ask how often something was reported without knowing how the ids begin.
struct Recorded : platform::AnalyticsSink {
    std::vector<std::string> ids;
    void DesignEvent(const std::string& id) override { ids.push_back(id); }
    // The size check comes first because the subtraction would wrap around for an id shorter than
    // the tail. The colon in a tail matters: "RandomEvent3:WindowsAppear" does not end in
    // "RandomEvent3:Appear", so the two reports are counted apart.
    int CountEnding(const std::string& tail) const {
        int n = 0;
        for (const auto& id : ids)
            if (id.size() >= tail.size() &&
                id.compare(id.size() - tail.size(), tail.size(), tail) == 0)
                ++n;
        return n;
    }
};

// A player who owns the first kind, past the tutorial, with a scripted host.
class RewardScenario : public ::testing::Test {
  protected:
    static constexpr const char* kProject = "MapRoot/WorldBallList/BigProjectSpecific";
    static constexpr const char* kScreen = "UI_Canvas/UI/UIMainFactory/";
    static constexpr const char* kLuck = "UI_Canvas/UI/UILuck/Panel_Luck/";
    static constexpr const char* kSpecial = "UI_Canvas/UI/UI_RandomEventSP/Panel_Luck/";

    // The save is written before the harness starts, and the sink and the host are in place before
    // the boot, so nothing the boot reports or asks of the host is missed.
    void SetUp() override {
        GameHarness::SaveReturningPlayer({0}, "5000000");
        game = std::make_unique<GameHarness>(GameHarness::Options{.keepPrefs = true});
        events = std::make_shared<Recorded>();
        platform::Analytics::SetSink(events);
        platform::HostSettings settings;
        // No video is on offer until a test calls SetVideoReady(true).
        settings.video = platform::VideoAvailability::Never;
        host = std::make_shared<platform::DesktopHost>(settings);
        // A started video plays on until the test calls FinishVideo, so the test decides when the
        // reward is due.
        host->ScriptVideos(platform::ScriptedVideo::Endless);
        platform::NativeHost::Install(host);
        // The engine gets a bare pointer here; the fixture's shared pointer keeps the host alive
        // while the game runs.
        platform::Engine::Get().AddSystem(host.get());
        ASSERT_TRUE(game->BootToFactory());
        ASSERT_FALSE(GameDataUtils::IsinGuidance);
    }
    // The game goes first, while the host and the sink it may still call are in place.
    void TearDown() override {
        game.reset();
        platform::NativeHost::Install(nullptr);
        host.reset();
        platform::Analytics::SetSink(nullptr);
    }

    template <class T>
    static T* Live(const std::string& path) {
        // A missing object, one hidden by itself or by a parent, and one without the component all
        // give null, so a null result also serves as the check that a panel has closed.
        platform::GameObject* go = platform::GameObject::FindInScenes(path);
        return go && go->activeInHierarchy() ? go->GetComponent<T>() : nullptr;
    }
    // A press and release on the object at `path` as the player makes them.
    void Tap(const std::string& path) {
        // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
        ASSERT_TRUE(game->Press(path)) << path << " is not on the screen";
        game->Release();
        game->Frames(2);
    }
    // The special project in view on the line, within `seconds`.
    bool ProjectInView(int seconds) {
        return game->RunUntil(
            [] {
                platform::Camera* cam = platform::Camera::main();
                auto* go = platform::GameObject::FindInScenes(kProject);
                // No camera or no project yet counts as not in view, so the wait goes on.
                if (!cam || !go) return false;
                const float y = go->transform()->position().y;
                const float camY = cam->transform()->position().y;
                // The margins keep the project clear of the screen's edges. With the camera at 0
                // and a half height of 5, y must lie between -3.5 and 2.5.
                return y < camY + cam->orthographicSize() - 2.5f &&
                       y > camY - cam->orthographicSize() + 1.5f;
            },
            seconds * 60);
    }
    // Every lucky event but `id` weighs nothing, so the project carries it.
    static void OnlyLuckyEvent(const std::string& id) {
        // The weights are changed in place through the reference, in the game's shared table, so
        // this has to run before the project draws its content.
        for (auto& [name, weight] : GameDataUtils::_randomContent.AllWeight)
            weight = name == id ? 10.0f : 0.0f;
    }

    std::unique_ptr<GameHarness> game;
    std::shared_ptr<Recorded> events;
    std::shared_ptr<platform::DesktopHost> host;
};

TEST_F(RewardScenario, TheSpecialProjectTappedOnTheLineOpensWhatItCarries) {
    OnlyLuckyEvent("FreeMoney");
    ASSERT_TRUE(ProjectInView(60)) << "the special project never fell into view";
    EXPECT_EQ(events->CountEnding("RandomEvent3:Appear"), 1);
    Tap(kProject);
    game->Frames(20);
    UILuck* luck = Live<UILuck>("UI_Canvas/UI/UILuck");
    ASSERT_NE(luck, nullptr) << "the tap opened nothing";
    EXPECT_EQ(luck->_currentTex.StrID, "FreeMoney");
    EXPECT_EQ(events->CountEnding("RandomEvent3:WindowsAppear"), 1);
    // Taken off the line while the panel is open.
    auto* project = platform::GameObject::FindInScenes(kProject);
    EXPECT_EQ(project->transform()->position().y, 30.0f);
    // A copy taken before the tap, since the amount itself changes when the reward is paid.
    const BigInteger before = GameDataUtils::_currentMoney;
    Tap(std::string(kLuck) + "FreeMoney/Button");
    EXPECT_GT(GameDataUtils::_currentMoney, before);
}

TEST_F(RewardScenario, ALucky4xTakenByVideoMultipliesTheIncomeWhileItRuns) {
    OnlyLuckyEvent("4Multi");
    // Only the first kind is owned, so this one worth is enough to judge all the income below.
    const BigInteger worth = GameDataUtils::_currentBallDatas[0].WorthBase;
    // Before: single pieces pay their worth.
    bool singleSeen = false;
    // This total only tells what came in when compared with the frame before, hence the running
    // `last`.
    BigInteger last = GameDataUtils::_collectMoney;
    ASSERT_TRUE(ProjectInView(60));
    for (int f = 0; f < 10 * 60; ++f) {
        game->Frames(1);
        const BigInteger delta = GameDataUtils::_collectMoney - last;
        last = GameDataUtils::_collectMoney;
        // With a worth of 100, a gain of 100 leaves 100 after division by 400 and proves single
        // pay. A gain of 400 could be four single pieces in one frame and proves nothing.
        if (delta > BigInteger(0) && delta % (worth * BigInteger(4)) != BigInteger(0))
            singleSeen = true;
    }
    EXPECT_TRUE(singleSeen);
    // The project may have passed by during the ten seconds above, so it is awaited again, with a
    // longer limit.
    ASSERT_TRUE(ProjectInView(120));
    // Ready before the tap, so that the panel opens with a video to offer.
    host->SetVideoReady(true);
    Tap(kProject);
    game->Frames(20);
    ASSERT_NE(Live<UILuck>("UI_Canvas/UI/UILuck"), nullptr);
    Tap(std::string(kLuck) + "Button");
    ASSERT_TRUE(host->videoPlaying());
    game->Frames(60);
    host->FinishVideo(true);
    game->Frames(2);
    ASSERT_EQ(GameDataUtils::_AllBuffsList[0].StrID, "4Multi");
    EXPECT_EQ(events->CountEnding("RandomEvent2:Ads:2"), 1);

    // While it runs every piece pays four times its worth, and the view counts down.
    int pieces = 0;
    // Read again after the buff has started; otherwise the first difference would include money
    // earned at the single rate.
    last = GameDataUtils::_collectMoney;
    for (int f = 0; f < 20 * 60; ++f) {
        game->Frames(1);
        const BigInteger delta = GameDataUtils::_collectMoney - last;
        last = GameDataUtils::_collectMoney;
        // Frames without income, or where the total fell, say nothing about the rate.
        if (delta <= BigInteger(0)) continue;
        ++pieces;
        ASSERT_EQ(delta % (worth * BigInteger(4)), BigInteger(0)) << "frame " << f;
    }
    // Without this the loop would also pass if no money had come in at all.
    EXPECT_GT(pieces, 0);
    auto* screen = Live<UIMainFactory>("UI_Canvas/UI/UIMainFactory");
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->uI_BuffViews.at(0)->gameObject()->activeSelf());
}

TEST_F(RewardScenario, SpecialEventsAreTakenFreeTwiceThenForAVideo) {
    // Due every few seconds here, so that three come in a short test.
    GameDataUtils::_randomContentSP.StartTime = 2;
    GameDataUtils::_randomContentSP.StartTimeMult = 1;
    // The count of free offers starts from zero, whatever ran earlier in the process.
    GameDataUtils::randomFreetime = 0;
    auto* screen = Live<UIMainFactory>("UI_Canvas/UI/UIMainFactory");
    ASSERT_NE(screen, nullptr);
    auto offerShown = [screen] { return screen->randomEventSPtrans->gameObject()->activeSelf(); };
    for (int offer = 0; offer < 3; ++offer) {
        SCOPED_TRACE("offer " + std::to_string(offer + 1));
        host->SetVideoReady(true);
        ASSERT_TRUE(game->RunUntil(offerShown, 60 * 60));
        // Copied before the tap, to be compared with the buff that is granted.
        const std::string kind = screen->randomEventSPText.StrID;
        Tap(std::string(kScreen) + "RandomEventSP");
        game->Frames(20);
        auto* panel = Live<UIRandomEventSP>("UI_Canvas/UI/UI_RandomEventSP");
        ASSERT_NE(panel, nullptr);
        const bool free = offer < 2;
        EXPECT_EQ(panel->_isNewPlayer, free);
        if (!free) {
            // The button may take a moment to accept taps when a video is needed, so up to 60
            // frames are allowed.
            ASSERT_TRUE(
                game->RunUntil([panel] { return panel->gatherButton->IsInteractable(); }, 60));
        }
        Tap(std::string(kSpecial) + "Button");
        if (!free) {
            EXPECT_EQ(GameDataUtils::_AllBuffsList[3].duration, 0) << "granted before the reward";
            host->FinishVideo(true);
            game->Frames(2);
        }
        EXPECT_EQ(Live<UIRandomEventSP>("UI_Canvas/UI/UI_RandomEventSP"), nullptr);
        EXPECT_EQ(GameDataUtils::_AllBuffsList[3].StrID, kind);
        // The buff runs out before the next special event comes.
        GameDataUtils::_AllBuffsList[3].duration = 1;
        // One second is left on the buff; 70 frames at 60 a second cover it with ten to spare.
        game->Frames(70);
        EXPECT_EQ(GameDataUtils::_AllBuffsList[3].duration, 0);
    }
    // Stays at 2 after three offers: the one paid for by video is not counted as free.
    EXPECT_EQ(GameDataUtils::randomFreetime, 2);
    EXPECT_EQ(events->CountEnding(":notNewPlayer_Click"), 1);
    EXPECT_EQ(events->CountEnding(":Ads:2"), 1);
}

}  // namespace
