/*
 * Chooses the moments for the agreement panel and the rating prompt from stored settings, the open
 * panels and the player's progress. Begin opens the agreement if it is due and schedules the first
 * rating check, and each check schedules the next until the prompts are finished. The waiver is
 * held in memory only, so it ends with the run.
 */
#include "factory/PlayerPrompts.h"

#include "core/GameObject.h"
#include "core/Log.h"
#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "framework/LogicScheduler.h"
#include "framework/PanelManager.h"
#include "framework/WindowSwitch.h"
#include "screens/UIMainFactory.h"
#include "services/SDKSupervisorDemo.h"
#include "store/Prefs.h"

namespace PlayerPrompts {

namespace {

bool waived = false;
constexpr const char* kRatingKey = "mCheckOpenUIGuidedScoreState";

int OwnedKinds() {
    int n = 0;
    for (const OptionData& row : GameDataUtils::_ballOptionData)
        n += row.IsUpgrades ? 1 : 0;
    return n;
}

// The main screen alone: no panel over it, none of its lists out.
bool Quiet() {
    WindowSwitch* windows = WindowSwitch::instance;
    // Anything that cannot be confirmed, such as a missing panel or screen component, counts as
    // not quiet, and the prompt waits for a later check.
    if (!windows || !windows->curPanel || windows->curPanel->name != "UIMainFactory") return false;
    UIMainFactory* screen =
        windows->curPanel->obj ? windows->curPanel->obj->GetComponent<UIMainFactory>() : nullptr;
    if (!screen) return false;
    for (int tab = 0; tab < UIMainFactory::TabCount; ++tab)
        if (screen->IsTabOpen(static_cast<UIMainFactory::Tab>(tab))) return false;
    return !(SDKSupervisorDemo::_ins && SDKSupervisorDemo::_ins->ADSPlaying());
}

void ScheduleCheck(float delay) {
    GameController* gc = GameController::_instance;
    if (!gc) return;
    // Removing the pending check first keeps a single one under the key, even if Begin runs twice.
    gc->mLogicScheduler().UnSchedule(kRatingKey);
    gc->mLogicScheduler().Schedule(
        gc, [](GameController&) { CheckOpenUIGuidedScoreState(); }, delay, kRatingKey);
}

}  // namespace

void WaiveAgreementForThisRun(bool waive) {
    waived = waive;
}

bool AgreementDue() {
    return !waived && platform::Prefs::GetString(kAgreementKey).empty();
}

bool AgreementShowing() {
    WindowSwitch* windows = WindowSwitch::instance;
    if (!windows) return false;
    // A panel may stay in the dictionary while hidden, so being listed is not enough; its object
    // must be active too.
    auto it = windows->mPanelDic.find("EUAgreement");
    return it != windows->mPanelDic.end() && it->second.obj && it->second.obj->activeInHierarchy();
}

void AcceptAgreement() {
    platform::Prefs::SetString(kAgreementKey, "1");
    // Kept at once: a tutorial in progress saves nothing else.
    if (!platform::Prefs::Save())
        platform::Log::Error(
            "the agreement's acceptance could not be saved; it is asked again "
            "at the next start if no later save gets through");
}

// The number of prompts already closed picks the next threshold: 0 asks for 3 kinds, 1 for 6, 2
// for 9, and 3 is past the table, so no prompt is due.
bool RatingDue() {
    if (GameDataUtils::isHasGuidedScore || GameDataUtils::isShowGuidedScore) return false;
    const int asked = GameDataUtils::isGuidedScoreClose;
    if (asked < 0 || asked >= static_cast<int>(std::size(kRatingKinds))) return false;
    GameController* gc = GameController::_instance;
    // 120 * 60 is 7200 loop steps, two minutes at 60 steps a second.
    if (!gc || gc->logicLoopIndex() < kRatingAfterSeconds * 60) return false;
    return OwnedKinds() >= kRatingKinds[asked];
}

void CheckOpenUIGuidedScoreState() {
    // Done for good: nothing more is looked at.
    if (GameDataUtils::isHasGuidedScore ||
        GameDataUtils::isGuidedScoreClose >= static_cast<int>(std::size(kRatingKinds)))
        return;
    // A prompt that is due at a bad moment is not lost: the check comes round again and tests
    // everything anew.
    if (RatingDue() && Quiet() && !GameDataUtils::IsinGuidance && !AgreementShowing()) {
        if (GameController* gc = GameController::_instance) gc->OpenUIGuidedScore(false);
    }
    ScheduleCheck(kRatingCheckSeconds);
}

void Begin() {
    if (AgreementDue())
        if (GameController* gc = GameController::_instance) gc->OpenEUAgreement();
    ScheduleCheck(kRatingCheckSeconds);
}

}  // namespace PlayerPrompts
