// A sensible player for demos and long runs: follows the tutorial, collects and gathers income,
// buys what it can afford, taps vehicles on the line and watches the offered videos. It looks
// at the screen as a person would (what is shown, what can be pressed) and acts only through
// the pointer, so everything it does goes through the same paths as a person's presses.
#pragma once

#include <optional>
#include <string>

#include "app/AutoplayShopping.h"
#include "core/Engine.h"
#include "core/Math.h"
#include "ui/PointerDriver.h"

class Autoplay : public platform::EngineSystem {
  public:
    void BeginFrame() override;

    // What it has done, for the progress line and the log.
    int presses() const { return presses_; }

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

    platform::PointerDriver pointer_;
    float untilNextLook_ = 2.0f;
    float sinceCollect_ = 0, sinceTap_ = 0, sinceTab_ = 0;
    double played_ = 0;
    AutoplayShopping::IncomeWatch income_;
    int presses_ = 0;
    // Looks spent in an open list without getting to buy; it gives up after a few.
    int looksInTab_ = 0;
};
