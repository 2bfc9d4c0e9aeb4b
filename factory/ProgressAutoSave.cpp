/*
 * Watches the progress at the end of each frame and decides when to write it. Start launches an
 * endless coroutine; every round compares a fresh snapshot with the last one, and a difference or
 * an outside RequestSave sets the same flag. The flag waits until the gap since the last attempt
 * has passed, while the longer period leads to a save without it. Tutorial frames stop before the
 * comparison.
 */
#include "factory/ProgressAutoSave.h"

#include "core/Time.h"
#include "data/GameDataUtils.h"
#include "factory/GameController.h"

using platform::BigInteger;

void ProgressAutoSave::RequestSave() {
    // Without a living component the request is dropped, not kept for later.
    if (_instance) _instance->requested_ = true;
}

void ProgressAutoSave::Awake() {
    _instance = this;
}

void ProgressAutoSave::Start() {
    StartCoroutine(AtEndOfFrames());
}

void ProgressAutoSave::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

platform::Routine ProgressAutoSave::AtEndOfFrames() {
    while (true) {
        co_await platform::WaitForEndOfFrame{};
        EndOfFrame();
    }
}

void ProgressAutoSave::EndOfFrame() {
    // Nothing of the tutorial is kept: it starts over at the next launch.
    if (GameDataUtils::IsinGuidance) {
        inTutorial_ = true;
        return;
    }
    const double now = platform::Time::unscaledTime();
    // Called every frame, even with a save already requested, because the call also moves the
    // snapshot forward.
    const bool changed = ProgressChanged();
    // The first look after loading only learns the state; the tutorial's end is worth a save.
    if (changed && (primed_ || inTutorial_)) requested_ = true;
    primed_ = true;
    inTutorial_ = false;
    // The first look starts the clock, so the periodic save comes a full period later and not at
    // once.
    if (lastSaveAt_ < 0) lastSaveAt_ = now;
    const double since = now - lastSaveAt_;
    // A change 0.4 s after the last save waits until 1.0 s; with no change the next save comes at
    // 10 s.
    if (since >= kPeriodSeconds || (requested_ && since >= kMinimumGapSeconds)) Save(now);
}

bool ProgressAutoSave::ProgressChanged() {
    std::vector<std::int64_t>& c = scratch_;
    c.clear();
    c.push_back(GameDataUtils::_currentLevel);
    c.push_back(GameDataUtils::randomFreetime);
    c.push_back(GameDataUtils::CountTimeToColdDownTime);
    c.push_back(GameDataUtils::isGuidedScoreClose);
    c.push_back(GameDataUtils::isHasGuidedScore ? 1 : 0);
    c.push_back(GameDataUtils::isLevelMode ? 1 : 0);
    // Level and two flags share one number without overlapping: level 3, upgraded and unlocked,
    // gives 3 * 4 + 2 + 0 = 14.
    for (const OptionData& row : GameDataUtils::_ballOptionData)
        c.push_back(row._mPromotionLevel * 4 + (row.IsUpgrades ? 2 : 0) + (row.isLock ? 1 : 0));
    for (const OptionData& row : GameDataUtils::_PartsOptionData)
        c.push_back(row._mPromotionLevel);
    c.push_back(GameDataUtils::teenthClipPosData._mPromotionLevel);
    c.push_back(GameDataUtils::NormalBallColliderData._mPromotionLevel);
    // A buff taken or ended; its seconds running down are left to the periodic save.
    const std::hash<std::string> hashText;
    for (const BaseBuff& slot : GameDataUtils::_AllBuffsList) {
        c.push_back(slot.Multi);
        c.push_back(slot.mlevel * 2 + (slot.isPermanent ? 1 : 0));
        // The hash is only compared within this run, so it need not be the same in the next.
        c.push_back(static_cast<std::int64_t>(hashText(slot.StrID)));
    }
    for (const CurrentAchievementData& row : GameDataUtils::_currentAchievementsDatas)
        c.push_back(row._mLevel);

    bool changed = false;
    // No early return on a difference: all three parts are brought up to date in one pass, or a
    // second change would be reported again next frame.
    if (GameDataUtils::_currentMoney != cash_) {
        cash_ = GameDataUtils::_currentMoney;
        changed = true;
    }
    if (GameDataUtils::_Diamond != diamonds_) {
        diamonds_ = GameDataUtils::_Diamond;
        changed = true;
    }
    if (scratch_ != counters_) {
        // Swapping keeps the memory of both lists for the next look.
        std::swap(scratch_, counters_);
        changed = true;
    }
    return changed;
}

void ProgressAutoSave::Save(double now) {
    // Cleared before the attempt, so a failing save is not repeated every frame but waits for the
    // next request or period.
    requested_ = false;
    lastSaveAt_ = now;
    GameController* gc = GameController::_instance;
    if (!gc) return;
    if (gc->SaveAllProgress())
        ++savesMade_;
    else
        ++savesFailed_;
}
