// A sensible player for demos and long runs: follows the tutorial, collects and gathers income,
// buys what it can afford, taps vehicles on the line and watches the offered videos. It looks
// at the screen as a person would (what is shown, what can be pressed) and acts only through
// the pointer, so everything it does goes through the same paths as a person's presses.
#pragma once

#include <optional>
#include <string>

#include "app/AutoplayLists.h"
#include "app/AutoplayShopping.h"
#include "core/Engine.h"
#include "core/Math.h"
#include "ui/PointerDriver.h"

class Autoplay : public platform::EngineSystem {
  public:
    void BeginFrame() override;

    // What it has done, for the progress line and the log.
    int presses() const { return presses_; }
    // The run ends at this game time: for its last seconds the player starts nothing new and
    // puts away what is open (app/AutoplayWindDown.cpp), so the last frame shows the factory
    // at work.
    void FinishBy(double seconds) { finishBy_ = seconds; }
    // A player who takes no reward offer: it gathers its income (with the gather and offline
    // videos) and buys, and puts away any offer that comes up. The progression is designed for
    // this player; every offer taken comes on top of it.
    void TakeNoOffers() { takesOffers_ = false; }

  private:
    // One look at the screen; false when there was nothing to do.
    bool Decide();
    bool PressPath(const std::string& path, const char* why);
    bool PressScreen(platform::Vec2 at, const char* why);
    bool FollowTutorial();
    bool HandleGatherPanel();
    bool Shop();
    bool Collect();
    bool TapVehicle();
    // An interactable control of the interface lies over this point of the screen.
    static bool UnderAButton(platform::Vec2 screen);
    // The random rewards (AutoplayOffers.cpp): lucky events, special events, the project.
    bool TakeRewardOffers();
    bool HandleLuckPanel();
    bool HandleSpecialEventPanel();
    bool TapSpecialProject();
    // The reward offers of the boost and shop lists and their panels (AutoplayLists.cpp).
    bool TakeListOffers();
    AutoplayLists lists_;
    // The agreement, the truck, the achievements and the rating prompt (AutoplaySlowTracks.cpp).
    bool AnswerAgreement();
    bool SlowTracks();
    double nextTruckLook_ = 0, nextAchievementsLook_ = 0;
    int achievementPresses_ = 0;  // in the achievements panel now open
    // With no offers taken: an offer's panel that comes up is closed with Escape, which
    // leaves without a choice (AutoplayDeclines.cpp).
    bool DeclineOffers();
    bool takesOffers_ = true;
    bool WindingDown() const;
    bool WindDown();

    platform::PointerDriver pointer_;
    float untilNextLook_ = 2.0f;
    float sinceCollect_ = 0, sinceTap_ = 0, sinceTab_ = 0;
    double played_ = 0;
    AutoplayShopping::IncomeWatch income_;
    int presses_ = 0;
    // Looks spent in an open list without getting to buy; it gives up after a few.
    int looksInTab_ = 0;
    // Seconds an offer has waited for its video; past a few the offer is taken without one.
    float offerWait_ = 0;
    float sinceLookDown_ = 0;
    std::optional<double> finishBy_;
};
