// A returning player's factory booted headless, with what the line tests need to set a scene
// by hand: the spawn loop stopped, the line emptied, the press held open, vehicles and pieces
// put at chosen spots (held still, or left to fall), and game time run frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "core/GameObject.h"
#include "core/Math.h"
#include "core/Random.h"
#include "core/Transform.h"
#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "factory/MapRoot.h"
#include "framework/LogicScheduler.h"
#include "framework/PoolManager.h"
#include "harness/GameHarness.h"
#include "line/DPlateing.h"
#include "line/MotionClip.h"
#include "line/ProductsBall.h"
#include "physics/Collider2D.h"
#include "physics/Rigidbody2D.h"
#include "render/SpriteRenderer.h"
#include "store/Prefs.h"
#include "support/LogCapture.h"

namespace linetest {

using platform::BigInteger;
using platform::Vec3;

// A new placement becomes live 0.1 s (6 logic frames) later; one frame more covers the pass
// order within a frame.
constexpr int kLiveFrames = 7;

inline BigInteger Big(const std::string& decimal) {
    return BigInteger::Parse(decimal).value_or(BigInteger(-1));
}

class LineFixture : public ::testing::Test {
  protected:
    void TearDown() override { game_.reset(); }

    // Boots a player past the tutorial who owns `kinds`, with `cash` in thousandths.
    void Boot(const std::vector<int>& kinds, const std::string& cash = "0") {
        LeaveReturningPlayer(kinds, cash);
        game_ = std::make_unique<GameHarness>(GameHarness::Options{.keepPrefs = true});
        ASSERT_TRUE(game_->BootToFactory());
        // The opening routine spreads its steps over the ends of three frames.
        Frames(4);
        ASSERT_FALSE(GameDataUtils::IsinGuidance);
        platform::Random::InitState(20240611);
    }

    MapRoot& map() { return *MapRoot::_instance; }
    PoolManager& pool() { return *PoolManager::_ins; }
    CommonWorkFlow::LogicScheduler& scheduler() {
        return GameController::_instance->mLogicScheduler();
    }

    void Frames(int n) { game_->Frames(n); }
    // Game time: enough frames that a unit scheduled now with delay `s` has fired (a unit due
    // n frames after a call made between frames fires in the (n+1)-th frame run).
    void Seconds(float s) { Frames(static_cast<int>(std::ceil(60.0f * s)) + 1); }
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        return game_->RunUntil(done, maxFrames);
    }

    // A key re-timed from outside its own unit can stand in the list more than once.
    void CancelAll(const std::string& key) {
        while (scheduler().CountKey(key) > 0)
            scheduler().UnSchedule(key);
    }

    // No more waves, and nothing left on the line.
    void ClearLine() {
        CancelAll("LocalLoopCreateBall");
        // Objects given back during a frame leave the in-use lists at its end; walk clean lists.
        Frames(1);
        GiveBackAll(ProductsBallType::Bingger, pool().CurrentBallsInWorld0());
        GiveBackAll(ProductsBallType::Normal, pool().CurrentBallsInWorld1());
        GiveBackAll(ProductsBallType::Smaller, pool().CurrentBallsInWorld2());
        Frames(1);
    }

    // Stops the stroke with the plates at their widest: their inner faces at x = -2 and 2.
    void HoldPressOpen() {
        CancelAll("LoopMotionClip");
        MotionClip* press = map().motionClip();
        Vec3 at = press->tempVec;
        press->ClipPlaneTran->set_position({-press->mMaxWidthClipSize, at.y, at.z});
        press->ClipPlaneTran1->set_position({press->mMaxWidthClipSize, at.y, at.z});
        Frames(1);
    }

    // A vehicle or piece of `kind` at `pos`. Held: a kinematic body that stays where it is put.
    ProductsBall* Place(ProductsBallType type, Vec3 pos, bool held, int kind = 0) {
        ProductsBall* b = pool().DequeueProductForPool(type, pos, false);
        if (!b) return nullptr;
        b->SetDataAndSpriteSm(GameDataUtils::_currentBallDatas[static_cast<std::size_t>(kind)],
                              false);
        if (held) {
            b->Rig()->set_bodyType(platform::RigidbodyType2D::Kinematic);
            b->Rig()->set_velocity({0, 0});
        }
        return b;
    }

    // Runs until `b` has become live and then left the line (split, paid, blasted or fallen
    // out); false if that did not happen within `maxFrames`.
    bool RunUntilGone(ProductsBall* b, int maxFrames) {
        bool wasLive = false;
        return RunUntil(
            [&] {
                wasLive |= b->IsRecycled();
                return wasLive && !b->IsRecycled();
            },
            maxFrames);
    }

    static Vec3 At(const ProductsBall* b) { return b->transform()->position(); }
    static platform::Collider2D* ColliderOf(ProductsBall* b) {
        return b->transform()->Find("Collider")->gameObject()->GetComponent<platform::Collider2D>();
    }

    // The in-use objects of a size that are live.
    std::vector<ProductsBall*> Live(ProductsBallType type) {
        std::vector<ProductsBall*>& list =
            type == ProductsBallType::Bingger  ? pool().CurrentBallsInWorld0()
            : type == ProductsBallType::Normal ? pool().CurrentBallsInWorld1()
                                               : pool().CurrentBallsInWorld2();
        std::vector<ProductsBall*> out;
        for (ProductsBall* b : list)
            if (b->IsRecycled()) out.push_back(b);
        return out;
    }

    static BigInteger Worth(int kind = 0) {
        return GameDataUtils::_currentBallDatas[static_cast<std::size_t>(kind)].WorthBase;
    }
    static BigInteger Crushed() { return GameDataUtils::_achievementBuriedPoint._CurshedNum; }

    // Room for any amount of experience, so that payouts can be read from it.
    static void UncapExperience() {
        GameDataUtils::_currentExp = BigInteger(0);
        GameDataUtils::_currentLevelMaxExp = Big("1" + std::string(60, '0'));
    }

    testing_support::LogCapture log_;
    std::unique_ptr<GameHarness> game_;

  private:
    // Making a returning player's save boots a whole game; the save is the same every time for
    // the same kinds and cash, so it is made once per run and its keys are copied back after.
    static void LeaveReturningPlayer(const std::vector<int>& kinds, const std::string& cash) {
        struct Entry {
            std::string key;
            std::optional<std::string> text;
            float number = 0;
        };
        static std::map<std::pair<std::vector<int>, std::string>, std::vector<Entry>> saves;
        const auto id = std::make_pair(kinds, cash);
        auto it = saves.find(id);
        if (it == saves.end()) {
            GameHarness::SaveReturningPlayer(kinds, cash);
            std::vector<Entry> entries;
            const std::string none = "\x01";
            for (const std::string& key : platform::Prefs::Keys()) {
                std::string text = platform::Prefs::GetString(key, none);
                if (text == none)
                    entries.push_back({key, std::nullopt, platform::Prefs::GetFloat(key)});
                else
                    entries.push_back({key, std::move(text), 0});
            }
            saves.emplace(id, std::move(entries));
            return;
        }
        platform::Prefs::UseMemory();
        for (const Entry& e : it->second) {
            if (e.text)
                platform::Prefs::SetString(e.key, *e.text);
            else
                platform::Prefs::SetFloat(e.key, e.number);
        }
    }

    void GiveBackAll(ProductsBallType type, const std::vector<ProductsBall*>& list) {
        std::vector<ProductsBall*> copy = list;
        for (ProductsBall* b : copy)
            pool().EnQueueProductToPool(type, b);
    }
};

}  // namespace linetest
