// Writes the player's progress while they play, so that a crash, a power cut or a kill costs
// seconds, not a session:
//   - soon after anything the player earned or spent changes (cash, diamonds, the factory
//     level, a vehicle kind or a part bought or raised, a buff taken, an achievement
//     collected, the tutorial's end): at most a second later;
//   - and at least every 10 s of play, so the income waiting at the collect button and the
//     running timers are never more than that old.
// Saves are coalesced: at most one a second, always at the end of a frame (after its physics
// and updates, never in the middle of them). Each save is one transaction holding the
// progress and the offline-income stamp together. A save that fails (a folder that cannot
// be written) is tried again at the next turn; nothing is dropped meanwhile, the store keeps
// it pending.
//
// What counts as a change is read from the game state itself each frame rather than
// announced by every place that changes it, so a new reward cannot forget to ask for a save.
// The look is cheap and allocates nothing once its lists have their size.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/BigInteger.h"
#include "core/Component.h"

class ProgressAutoSave : public platform::Component {
  public:
    static constexpr double kMinimumGapSeconds = 1.0;
    static constexpr double kPeriodSeconds = 10.0;

    static inline ProgressAutoSave* _instance = nullptr;

    // Asks for a save at the end of this frame, or as soon as a second has passed since the
    // last one.
    static void RequestSave();

    // Saves made, and failed, by this component during the run.
    int savesMade() const { return savesMade_; }
    int savesFailed() const { return savesFailed_; }
    // Unscaled seconds of the last save attempt; a negative value before the first.
    double lastSaveAt() const { return lastSaveAt_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    platform::Routine AtEndOfFrames();
    void EndOfFrame();
    // Compares what a player would miss after a restart with the last look, and keeps the
    // new look; true when something differs.
    bool ProgressChanged();
    void Save(double now);

    platform::BigInteger cash_;
    std::string diamonds_;
    std::vector<std::int64_t> counters_, scratch_;
    bool requested_ = false;
    bool primed_ = false;
    bool inTutorial_ = false;
    double lastSaveAt_ = -1;
    int savesMade_ = 0;
    int savesFailed_ = 0;
};
