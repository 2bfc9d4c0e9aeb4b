// The coin and diamond flights of the main screen, on the game's own canvas: what springs
// up, what flies where, in which rhythm, and the landing effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "anim/Animation.h"
#include "core/GameObject.h"
#include "core/Transform.h"
#include "framework/LogicScheduler.h"
#include "line/AnimationManager.h"
#include "line/GatherAnimationController.h"
#include "line/SingleParticleSysCtrl.h"
#include "render/ParticleSystem.h"
#include "resources/Prefab.h"
#include "screens/GatherTestSupport.h"
#include "ui/RectTransform.h"

using gather_testing::GatherGameTest;
using platform::Vec2;
using platform::Vec3;

namespace {

// Where the flights are aimed, in the world units of position() and not in canvas coordinates.
constexpr Vec2 kCoinCounter{-1.13f, 4.9f};
constexpr Vec2 kDiamondCounter{-2.9f, 6.27f};

bool AtParking(const platform::Transform* t) {
    Vec3 p = t->localPosition();
    // Compared exactly, as a parked transform is expected to hold the constant itself on both
    // axes; z does not matter.
    return p.x == GatherAnimationController::kParked && p.y == GatherAnimationController::kParked;
}

float DistanceTo(const platform::RectTransform* r, Vec2 to) {
    Vec3 p = r->position();
    return std::hypot(p.x - to.x, p.y - to.y);
}

// How near a sprite came to where it flew, against how far away it was at the most.
struct Approach {
    // These starting values let the first sample replace both. Without a sample, Reached() is
    // false.
    float nearest = 1e9f, farthest = 0;
    // Relative to the longest distance seen: a sprite that was 5 away has to come within 1.5. A
    // single sample never counts as reached, since nearest equals farthest.
    bool Reached() const { return nearest < 0.3f * farthest; }
};

class CoinFlight : public GatherGameTest {
  protected:
    void SetUp() override {
        // The base comes first, because it provides the running game that the rest builds on.
        GatherGameTest::SetUp();
        platform::Transform* ui = PanelManager::instance()->UITransform();
        platform::GameObject* go =
            platform::Instantiate("Prefabs/UI/UIMainFactorySon/CoinAnimation", ui->gameObject());
        ASSERT_NE(go, nullptr);
        coins = go->GetComponent<GatherAnimationController>();
        ASSERT_NE(coins, nullptr);
        // A landing burst like the main screen's, at a counter.
        platform::GameObject* fx = platform::GameObject::Create("Landing", ui->gameObject(), true);
        platform::GameObject* burst = platform::GameObject::Create("Burst", fx);
        auto* ps = burst->AddComponent<platform::ParticleSystem>();
        ps->duration = 0.1f;
        landing = fx->AddComponent<SingleParticleSysCtrl>();
        // Lets the landing controller find its particle system, which the next line counts.
        game->Frames(1);
        ASSERT_EQ(landing->particleSystems.size(), 1u);
    }

    // Out of sight: the sprite, or what holds it, waits at the parking place.
    bool Parked(const platform::Transform* t) const {
        // Climbs from the sprite to just below the controller's own object, since a sprite is also
        // out of sight when a holder above it is parked.
        for (; t && t != coins->transform(); t = t->parent())
            if (AtParking(t)) return true;
        return false;
    }

    // Runs the frames, noting how each sprite in sight approached `to`.
    std::map<const platform::RectTransform*, Approach> FlyOut(Vec2 to, int frames) {
        std::map<const platform::RectTransform*, Approach> seen;
        for (int i = 0; i < frames; ++i) {
            game->Frames(1);
            // Samples both kinds of sprite after each frame. The first diamond entry is skipped,
            // as it is the root that holds the others, and so are parked sprites, whose distance
            // would spoil the farthest value.
            for (auto* list : {&coins->coinCopyObj, &coins->diamondCopyObj})
                for (auto& r : *list)
                    if (r && r.get() != coins->diamondCopyObj.front().get() && !Parked(r.get())) {
                        float d = DistanceTo(r.get(), to);
                        Approach& a = seen[r.get()];
                        a.nearest = std::min(a.nearest, d);
                        a.farthest = std::max(a.farthest, d);
                    }
            // Counts the frames in which the burst plays, not the bursts, so tests only ask for
            // more than zero.
            if (landing->MainParticleSystem()->isPlaying()) ++landings;
        }
        return seen;
    }

    GatherAnimationController* coins = nullptr;
    SingleParticleSysCtrl* landing = nullptr;
    int landings = 0;
};

TEST_F(CoinFlight, TheTemplateHoldsFiveGroupsTwelveCoinsAndTheDiamonds) {
    ASSERT_EQ(coins->coinCopy.size(), 5u);
    for (auto& g : coins->coinCopy) {
        ASSERT_TRUE(g);
        EXPECT_NE(g->_animation, nullptr);
    }
    ASSERT_EQ(coins->coinCopyObj.size(), 12u);
    for (auto& c : coins->coinCopyObj)
        EXPECT_TRUE(c);
    ASSERT_TRUE(coins->diamondCopy);
    // The list begins with the root itself, so the flying diamonds start at index 1.
    EXPECT_EQ(coins->diamondCopyObj.front().get(), coins->diamondCopy->transform());
    EXPECT_GT(coins->diamondCopyObj.size(), 2u);
    EXPECT_TRUE(coins->_flashParticle);
    EXPECT_NE(coins->_mScheduler, nullptr);
    // Waiting out of sight until the first play.
    EXPECT_TRUE(Parked(coins->diamondCopyObj.front().get()));
    EXPECT_TRUE(Parked(
        dynamic_cast<platform::RectTransform*>(coins->coinCopy.front()->transform()->parent())));
}

TEST_F(CoinFlight, ACoinPlayFliesAllTwelveToTheCounterAndPlaysTheLanding) {
    coins->PlayCoinAnimation(kCoinCounter, {landing}, GatherAnimationController::kCoins);
    // 150 frames are two and a half seconds, enough for all coins to land and be parked again.
    auto seen = FlyOut(kCoinCounter, 150);
    EXPECT_EQ(coins->flyingCount(), 0);
    for (auto& c : coins->coinCopyObj) {
        EXPECT_TRUE(Parked(c.get())) << c->gameObject()->Path();
        ASSERT_TRUE(seen.count(c.get())) << c->gameObject()->Path() << " never showed";
        EXPECT_TRUE(seen[c.get()].Reached()) << c->gameObject()->Path() << " missed the counter";
    }
    // Any sprite seen away from its parking place gets an entry, so a diamond showing up would
    // make it more than twelve.
    EXPECT_EQ(seen.size(), 12u) << "only the coins take part";
    EXPECT_GT(landings, 0);
}

TEST_F(CoinFlight, ANewCoinPlayCallsBackTheCoinsStillOnTheirWay) {
    coins->PlayCoinAnimation(kCoinCounter, {landing}, GatherAnimationController::kCoins);
    // Waits until at least one coin is in the air; without that the second play would have nothing
    // to call back.
    ASSERT_TRUE(game->RunUntil([&] { return coins->flyingCount() > 0; }, 90));
    coins->PlayCoinAnimation(kCoinCounter, {landing}, GatherAnimationController::kCoins);
    // No frame has run since, so the coins were called back within the call itself.
    EXPECT_EQ(coins->flyingCount(), 0);
    auto seen = FlyOut(kCoinCounter, 150);
    for (auto& c : coins->coinCopyObj) {
        EXPECT_TRUE(Parked(c.get()));
        // A coin that never showed gets a fresh entry here, whose Reached() is false, so it fails
        // as well.
        EXPECT_TRUE(seen[c.get()].Reached()) << c->gameObject()->Path();
    }
}

TEST_F(CoinFlight, ADiamondPlayFliesEveryDiamondButTheRootOneATenthOfASecondApart) {
    auto& gems = coins->diamondCopyObj;
    coins->PlayCoinAnimation(kDiamondCounter, {landing}, GatherAnimationController::kDiamonds);
    platform::Animation* clip = coins->diamondCopy->_animation;
    // At index 2 the first diamond after the root has left and the rest are still waiting.
    ASSERT_TRUE(game->RunUntil([&] { return coins->DiamondIndexInList == 2; }, 120));

    // Another play during the flight neither restarts it nor the clip.
    coins->PlayCoinAnimation(kDiamondCounter, {landing}, GatherAnimationController::kDiamonds);
    EXPECT_EQ(coins->DiamondIndexInList, 2);
    EXPECT_FALSE(clip->isPlaying());

    // Then one more leaves a tenth of a second (six frames) after the one before.
    std::vector<int> departures;
    int index = coins->DiamondIndexInList;
    std::map<const platform::RectTransform*, Approach> seen;
    for (int frame = 0; frame < 120; ++frame) {
        // One frame at a time, to note the frame of each departure. Each step returns its own
        // single samples, so they are merged into the lasting map below.
        auto step = FlyOut(kDiamondCounter, 1);
        for (auto& [r, a] : step) {
            Approach& all = seen[r];
            all.nearest = std::min(all.nearest, a.nearest);
            all.farthest = std::max(all.farthest, a.farthest);
        }
        // Only a rise is a departure; the fall back to 1 after the last diamond is not.
        if (coins->DiamondIndexInList > index) departures.push_back(frame);
        index = coins->DiamondIndexInList;
    }
    // The root never leaves and the first diamond was gone before counting began, hence two fewer
    // than the list holds.
    ASSERT_EQ(departures.size(), gems.size() - 2);
    for (std::size_t i = 1; i < departures.size(); ++i)
        EXPECT_EQ(departures[i] - departures[i - 1], 6) << "diamond " << i + 2;
    // Back at the first diamond behind the root, with the repeating step gone from the scheduler,
    // so another play can start.
    EXPECT_EQ(coins->DiamondIndexInList, 1);
    EXPECT_EQ(coins->_mScheduler->CountKey("ShowAniamtion"), 0u);
    EXPECT_FALSE(Parked(gems.front().get())) << "the root never flies";
    // The root stays in place as the holder, so each diamond has to be parked on its own.
    for (std::size_t i = 1; i < gems.size(); ++i) {
        EXPECT_TRUE(Parked(gems[i].get()));
        EXPECT_TRUE(seen[gems[i].get()].Reached()) << gems[i]->gameObject()->Path();
    }
    EXPECT_GT(landings, 0);
}

TEST_F(CoinFlight, TheGatherPanelSendsTheCoinsFlying) {
    // Takes the main screen's part: the event's GatherTypeAnim picks both the counter and the kind
    // of flight. The listener captures this fixture and must not outlive it.
    CommonWorkFlow::CommonFlowEventMonitor::AddEventListener(
        "ShowCoinAnimation", CommonWorkFlow::ListenerDel<CommonWorkFlow::CEventObj>(
                                 [this](const std::string&, CommonWorkFlow::CEventObj* e) {
                                     coins->PlayCoinAnimation(
                                         e->GatherTypeAnim ? kDiamondCounter : kCoinCounter,
                                         {landing}, e->GatherTypeAnim);
                                 }));
    Open(platform::BigInteger(64000), 2);
    Click("Button_GatherFastOnly");
    ASSERT_TRUE(game->RunUntil([&] { return coins->flyingCount() > 0; }, 90));
    // The distances are not used here; the frames run only so that the coins can land.
    FlyOut(kCoinCounter, 150);
    EXPECT_GT(landings, 0);
}

}  // namespace
