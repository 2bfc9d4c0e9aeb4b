// A new player's first minutes, pressed through the same pointer a person uses: the tutorial
// from the first start to its end, then the first purchases of a real game.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "core/Input.h"
#include "core/Transform.h"
#include "data/GameDataUtils.h"
#include "factory/CircleGuidanceController.h"
#include "factory/MapRoot.h"
#include "framework/PoolManager.h"
#include "harness/GameHarness.h"
#include "host/Analytics.h"
#include "line/ProductsBall.h"
#include "screens/UIGather.h"
#include "screens/UIOptionItem.h"
#include "ui/Image.h"

using platform::BigInteger;
using platform::GameObject;

namespace {

const std::string kScreen = "UI_Canvas/UI/UIMainFactory/";
const std::string kTabs = kScreen + "UIRL/CommodityPanelGroup/";
const std::string kMask = "UI_Canvas/UI/UIGuidanceMask";
const std::string kCollect = kScreen + "UITop/TopPanle/Button_Collect";
const std::string kGather = "UI_Canvas/UI/UIGather/Panel_Gather/Button_Gather";
constexpr int kSecond = 60;

class RecordingSink : public platform::AnalyticsSink {
  public:
    void DesignEvent(const std::string& id) override { events.push_back(id); }
    std::vector<std::string> events;
};

class Tutorial : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Analytics::SetSink(sink);
        game = std::make_unique<GameHarness>();
        ASSERT_TRUE(game->BootToFactory());
    }
    void TearDown() override { platform::Analytics::SetSink(nullptr); }

    static GameObject* Live(const std::string& path) {
        GameObject* go = GameObject::FindInScenes(path);
        return go && go->activeInHierarchy() ? go : nullptr;
    }
    // The control the mask's hole shows, once the mask is up and its hole has settled.
    GameObject* MaskTarget() {
        GameObject* mask = Live(kMask);
        auto* guide = mask ? mask->GetComponent<CircleGuidanceController>() : nullptr;
        if (!guide || !guide->targetImage() || guide->isTouch || guide->OpenAnimation)
            return nullptr;
        return guide->targetImage()->gameObject();
    }
    bool WaitForMaskOver(const std::string& path, int maxFrames = 10 * kSecond) {
        return game->RunUntil([&] { return MaskTarget() && MaskTarget() == Live(path); },
                              maxFrames);
    }
    // Design events go out under the ids of the statistics table.
    static std::string IdOf(const std::string& key) {
        auto it = GameDataUtils::statisticsDatas.find(key);
        return it == GameDataUtils::statisticsDatas.end() ? key : it->second.KeyValue;
    }
    bool Sent(const std::string& key) const {
        return std::find(sink->events.begin(), sink->events.end(), IdOf(key)) != sink->events.end();
    }
    static std::vector<ProductsBall*> WholeVehicles() {
        return PoolManager::_ins->CurrentBallsInWorld0();
    }
    // The buy button of list row `index` on the open tab `tab`.
    static GameObject* BuyButtonOfRow(const std::string& tab, int index) {
        GameObject* content = Live(kTabs + tab + "/Panel_Settings/Content");
        if (!content) return nullptr;
        for (std::size_t i = 0; i < content->transform()->childCount(); ++i) {
            platform::Transform* cell = content->transform()->GetChild(i);
            auto* item = cell->gameObject()->GetComponent<UIOptionItem>();
            if (item && item->indexID == index && cell->gameObject()->activeInHierarchy())
                if (platform::Transform* buy = cell->Find("Button_Buy")) return buy->gameObject();
        }
        return nullptr;
    }

    // Every step as a new player meets it; the checks along the way are the tutorial's rules.
    void PlayThroughTheTutorial() {
        ASSERT_TRUE(GameDataUtils::IsinGuidance);
        ASSERT_TRUE(WaitForMaskOver(kTabs + "Vehicle/Button_Settings"));
        // The darkened screen swallows a press beside the hole.
        ASSERT_TRUE(game->Click(kTabs + "Upgrades/Button_Settings"));
        game->Frames(20);
        EXPECT_FALSE(Sent("Guide_Vehicle"));
        EXPECT_EQ(MaskTarget(), Live(kTabs + "Vehicle/Button_Settings"));

        ASSERT_TRUE(game->Click(kTabs + "Vehicle/Button_Settings"));
        EXPECT_TRUE(Sent("Guide_Vehicle"));
        ASSERT_TRUE(
            game->RunUntil([&] { return BuyButtonOfRow("Vehicle", 0) != nullptr; }, 2 * kSecond));
        // The hole is over the buy button's face.
        ASSERT_TRUE(game->RunUntil(
            [&] {
                GameObject* t = MaskTarget();
                return t && t->transform()->parent() &&
                       t->transform()->parent()->gameObject() == BuyButtonOfRow("Vehicle", 0);
            },
            3 * kSecond));
        const BigInteger cashBefore = GameDataUtils::_currentMoney;
        const BigInteger price = GameDataUtils::_ballOptionData[0]._mlebelBtntext;
        ASSERT_TRUE(game->Click(BuyButtonOfRow("Vehicle", 0)));
        EXPECT_TRUE(Sent("Guide_Unlock"));
        EXPECT_TRUE(GameDataUtils::_ballOptionData[0].IsUpgrades);
        EXPECT_EQ(GameDataUtils::_currentMoney, cashBefore - price);

        // One wave of one vehicle, which may not be tapped for six seconds.
        game->Frames(kSecond);
        ASSERT_EQ(WholeVehicles().size(), 1u);
        ProductsBall* vehicle = WholeVehicles().front();
        EXPECT_FALSE(MapRoot::_instance->guidanceBallClick);
        game->Frames(6 * kSecond);
        EXPECT_TRUE(MapRoot::_instance->guidanceBallClick);
        ASSERT_EQ(WholeVehicles().size(), 1u) << "no other vehicle comes during the tutorial";
        ASSERT_TRUE(game->Click("MapRoot/shouzhi"));
        EXPECT_TRUE(Sent("Guide_HitTheCar"));
        EXPECT_TRUE(MapRoot::_instance->guidancethreePoint);
        EXPECT_TRUE(std::find(WholeVehicles().begin(), WholeVehicles().end(), vehicle) ==
                    WholeVehicles().end())
            << "the tapped vehicle breaks";

        // Its pieces pay; then the collect button, then the gather panel's button.
        ASSERT_TRUE(WaitForMaskOver(kCollect, 30 * kSecond));
        EXPECT_GT(GameDataUtils::_collectMoney, BigInteger(0));
        ASSERT_TRUE(game->Click(kCollect));
        EXPECT_TRUE(Sent("Guide_Gather1"));
        ASSERT_TRUE(WaitForMaskOver(kGather, 5 * kSecond));
        // Escape does not take the tutorial's mask, nor the panel beneath it, away.
        platform::Input::KeyDown(platform::KeyCode::Escape);
        game->Frames(2);
        ASSERT_TRUE(WaitForMaskOver(kGather, 1));
        // The panel pays the number it shows; income that comes in meanwhile stays waiting.
        const BigInteger gathered = GatherPanel()->offer()->amount;
        const BigInteger cashAtGather = GameDataUtils::_currentMoney;
        ASSERT_TRUE(game->Click(kGather));
        EXPECT_TRUE(Sent("Guide_Gather2"));
        ASSERT_TRUE(game->RunUntil([] { return !GameDataUtils::IsinGuidance; }, 5 * kSecond));
        EXPECT_EQ(GameDataUtils::_currentMoney, cashAtGather + gathered);
        EXPECT_EQ(GameDataUtils::_achievementBuriedPoint._LifeTimeCash, gathered);
    }

    static UIGather* GatherPanel() {
        platform::GameObject* go = platform::GameObject::FindInScenes("UI_Canvas/UI/UIGather");
        return go ? go->GetComponent<UIGather>() : nullptr;
    }

    std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
    std::unique_ptr<GameHarness> game;
};

TEST_F(Tutorial, FromTheFirstStartToItsEndTheLineThenRunsByItself) {
    PlayThroughTheTutorial();
    EXPECT_FALSE(Live(kMask));
    // The spawn loop is back: the next waves come by themselves.
    const std::size_t before = WholeVehicles().size();
    game->Frames(9 * kSecond);
    EXPECT_GT(GameDataUtils::_achievementBuriedPoint._CurshedNum, BigInteger(1));
    EXPECT_GE(WholeVehicles().size() + 1, before);
    const auto& events = sink->events;
    const std::vector<std::string> order = {"Guide_Vehicle", "Guide_Unlock", "Guide_HitTheCar",
                                            "Guide_Gather1", "Guide_Gather2"};
    auto at = events.begin();
    for (const std::string& key : order) {
        at = std::find(at, events.end(), IdOf(key));
        ASSERT_NE(at, events.end()) << key << " missing or out of order";
    }
}

// Fresh start, the tutorial, then income collected and spent on the second kind and a part:
// the cash is followed to the thousandth through every step.
TEST_F(Tutorial, ThenTheSecondKindAndAPartAreBoughtWithWhatTheLineEarned) {
    PlayThroughTheTutorial();
    const BigInteger secondKind = GameDataUtils::_ballOptionData[1]._mlebelBtntext;
    const BigInteger firstPart = GameDataUtils::_PartsOptionData[0]._mlebelBtntext;
    const BigInteger needed = secondKind + firstPart;
    ASSERT_TRUE(game->RunUntil(
        [&] { return GameDataUtils::_currentMoney + GameDataUtils::_collectMoney > needed; },
        15 * 60 * kSecond))
        << "the first kind should pay for the second and a part within minutes";

    // Collect what waits: the gather panel in its collect mode.
    game->Frames(kSecond);  // the collect button wakes up within half a second
    ASSERT_TRUE(game->Click(kCollect));
    ASSERT_TRUE(game->RunUntil([] { return Live(kGather) != nullptr; }, kSecond));
    game->Frames(kSecond / 2);
    const BigInteger collected = GameDataUtils::_collectMoney;
    const BigInteger cashBefore = GameDataUtils::_currentMoney;
    ASSERT_TRUE(game->Click(kGather));
    ASSERT_TRUE(game->RunUntil([] { return !Live(kGather); }, 3 * kSecond));
    const BigInteger afterGather = cashBefore + collected;
    // Pieces may still pay into the collected income meanwhile; the cash only changes by hand.
    EXPECT_EQ(GameDataUtils::_currentMoney, afterGather);
    ASSERT_GT(afterGather, needed);

    ASSERT_TRUE(game->Click(kTabs + "Vehicle/Button_Settings"));
    ASSERT_TRUE(game->RunUntil([&] { return BuyButtonOfRow("Vehicle", 1) != nullptr; }, kSecond));
    game->Frames(20);
    ASSERT_TRUE(game->Click(BuyButtonOfRow("Vehicle", 1)));
    EXPECT_TRUE(GameDataUtils::_ballOptionData[1].IsUpgrades);
    EXPECT_EQ(GameDataUtils::_currentMoney, afterGather - secondKind);

    ASSERT_TRUE(game->Click(kTabs + "Upgrades/Button_Settings"));
    ASSERT_TRUE(game->RunUntil([&] { return BuyButtonOfRow("Upgrades", 0) != nullptr; }, kSecond));
    game->Frames(20);
    const int levelBefore = GameDataUtils::_PartsOptionData[0]._mPromotionLevel;
    ASSERT_TRUE(game->Click(BuyButtonOfRow("Upgrades", 0)));
    EXPECT_EQ(GameDataUtils::_PartsOptionData[0]._mPromotionLevel, levelBefore + 1);
    EXPECT_EQ(GameDataUtils::_currentMoney, afterGather - secondKind - firstPart);
}

}  // namespace
