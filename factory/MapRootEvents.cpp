// The special project's timer, the special buffs and the speed-up button.
#include <algorithm>

#include "core/Time.h"
#include "data/GameDataUtils.h"
#include "factory/MapRoot.h"
#include "framework/CEventMonitor.h"
#include "framework/TimeHelper.h"
#include "line/DPlateing.h"
#include "line/LineMarkers.h"
#include "line/MotionClip.h"
#include "services/SDKSupervisorDemo.h"

namespace {
// The helpers below read part rows by position: 0 is the spawn interval, 1 the press speed, 3 the
// crusher speed. UpdatePartsData goes by name instead, so reordering the rows would break these
// and not that. With no rows, the interval in use is returned.
float BaseSpawnInterval() {
    const auto& p = GameDataUtils::_currentPartDatas;
    return p.size() > 0 ? p[0]._mPartData : GameDataUtils::LoopCreateBallTime;
}
float BasePressSpeed() {
    const auto& p = GameDataUtils::_currentPartDatas;
    return p.size() > 1 ? p[1]._mPartData : 2.0f;
}
float BaseCrusherSpeed() {
    const auto& p = GameDataUtils::_currentPartDatas;
    return p.size() > 3 ? p[3]._mPartData : 0.1f;
}
// A missing row counts as level 0, which puts the part on the low-level side of the level tests
// below.
int PartLevel(std::size_t row) {
    const auto& r = GameDataUtils::_PartsOptionData;
    return row < r.size() ? r[row]._mPromotionLevel : 0;
}
float BaseDivisionHeight() {
    return GameDataUtils::teenthClipPosData._mPartData;
}
std::int64_t NowSeconds() {
    return CommonWorkFlow::TimeHelper::ConvertDateTimeInt(
        CommonWorkFlow::TimeHelper::GetCurrentTime());
}
}  // namespace

// ---- The special project ----------------------------------------------------------------

void MapRoot::RandomInFirst() {
    Schedule(
        [](MapRoot& me) {
            // The project is tested when the unit fires, not when it is scheduled, because it may
            // be unset by then.
            if (me._projectSpecific) me._projectSpecific->movingBall();
        },
        GameDataUtils::_randomContent.StartTime, "");
}

// Cancelling first keeps one fade timer pending however often this is called; a repeated call
// starts the FadeTime wait again.
void MapRoot::RandomOutSomeTime() {
    UnSchedule("RandomOutSomeTime");
    Schedule(&MapRoot::RandomComeAgain, GameDataUtils::_randomContent.FadeTime,
             "RandomOutSomeTime");
}

void MapRoot::RandomComeAgain() {
    // This can also be reached before the fade timer fires. Without the cancel, that timer would
    // stop the project a second time, perhaps in the middle of its next run.
    UnSchedule("RandomOutSomeTime");
    if (_projectSpecific) _projectSpecific->StopMovingBall();
    Schedule(
        [](MapRoot& me) {
            if (me._projectSpecific) me._projectSpecific->movingBall();
        },
        GameDataUtils::_randomContent.InterValTime, "");
}

// ---- Special events and buffs -----------------------------------------------------------

void MapRoot::LoopRandomEventSPApper() {
    if (!GameDataUtils::IsinGuidance) {
        const auto& sp = GameDataUtils::_randomContentSP;
        // The counter is not reset after an offer; the due time moves on instead. With StartTime
        // 60 and StartTimeMult 30, offers fall due at counts 60, 90 and 120. The count stands
        // still during the tutorial but goes on while a special buff runs, so an overdue offer can
        // follow as soon as that buff ends.
        float due = sp.StartTime + sp.StartTimeMult * static_cast<float>(appearTime);
        if (_currentEventSPApper >= due && GameDataUtils::_AllBuffsList[3].duration <= 0) {
            if (SDKSupervisorDemo::_ins && SDKSupervisorDemo::_ins->HasVideoADS())
                CommonWorkFlow::CommonFlowEventMonitor::DisPatchEvent("AppearSpBUff", nullptr);
            // The step is taken even when no video was ready: that offer is passed over and the
            // next one waits for the later due time.
            ++appearTime;
        }
        _currentEventSPApper += 1;
    }
    Schedule(&MapRoot::LoopRandomEventSPApper, 1.0f, "LoopRandomEventSPApper");
}

void MapRoot::DispatchBuff() {
    ActualizeRandomSPBuff();
}

void MapRoot::MachineBoost() {
    if (_dPlateing) {
        _dPlateing->_DPlateingDivisionPoint = BaseDivisionHeight() + 0.3f;
        _dPlateing->Speed = 0.1f;
        _dPlateing->CallSpeedChangeOnly();
        _dPlateing->SetTeethAlpha(1);
        _dPlateing->SetTeethYellow();
    }
    if (_motionClip) {
        _motionClip->Speed =
            PartLevel(1) < 5
                ? 6.5f
                : BasePressSpeed() * (1 + GameDataUtils::_accelerate._PressLimitMultiple);
        _motionClip->SetColorAlpha(1);
        _motionClip->SetColorYellow();
    }
    platform::Time::set_timeScale(2);
}

void MapRoot::MachineReset() {
    if (_dPlateing) {
        _dPlateing->_DPlateingDivisionPoint = BaseDivisionHeight();
        _dPlateing->Speed = BaseCrusherSpeed();
        _dPlateing->CallSpeedChangeOnly();
        _dPlateing->SetTeethNormal();
        _dPlateing->SetTeethAlpha(0);
    }
    if (_motionClip) {
        _motionClip->Speed = BasePressSpeed();
        _motionClip->SetColorNormal();
        _motionClip->SetColorAlpha(0);
    }
    // A leftover click count would make LineOnPartData believe a speed-up is running and keep it
    // from setting the machine speeds.
    btnCount = 0;
    platform::Time::set_timeScale(1);
}

// Works from slot 3, so AddDefineBuff has to have stored the buff first. RareMetals has no branch
// here or in RecoverRandomSPBuff, so it leaves the line settings alone.
void MapRoot::ActualizeRandomSPBuff() {
    const BaseBuff& s = GameDataUtils::_AllBuffsList[3];
    if (s.duration <= 0) return;
    if (s.StrID == "Bomb") {
        // A fifth of the part's interval, but no less than half a second: 3.5 becomes 0.7, while 2
        // would be 0.4 and is held at 0.5.
        GameDataUtils::LoopCreateBallTime = std::max(BaseSpawnInterval() * 0.2f, 0.5f);
    } else if (s.StrID == "Lubricant") {
        // Pending speed-up ticks would write click-based speeds and time scale over the boost, so
        // they are cancelled before it is applied.
        UnSchedule("loopClickCount");
        UnSchedule("CountTimeToColdDown");
        MachineBoost();
    } else if (s.StrID == "Firepower") {
        UnSchedule("loopClickCount");
        UnSchedule("CountTimeToColdDown");
        GameDataUtils::LoopCreateBallTime = std::max(BaseSpawnInterval() * 0.2f, 0.5f);
        MachineBoost();
    } else if (s.StrID == "SpOutPut") {
        // It changes nothing on the line, but a game restarted while it runs has held the
        // spawn and machine-speed parts back at start-up: the line takes them now.
        LineOnPartData();
    }
}

// The values put back come from the part data rather than from a copy taken at the start, so
// levels bought during the buff count as soon as it ends.
void MapRoot::RecoverRandomSPBuff() {
    const std::string& id = GameDataUtils::_AllBuffsList[3].StrID;
    if (id == "Bomb") {
        GameDataUtils::LoopCreateBallTime = BaseSpawnInterval();
    } else if (id == "Lubricant") {
        MachineReset();
    } else if (id == "Firepower") {
        GameDataUtils::LoopCreateBallTime = BaseSpawnInterval();
        MachineReset();
    } else if (id == "SpOutPut") {
        // While it ran, spawn and machine-speed purchases were kept in the part data only: its
        // end puts the line on them, as the other buffs' ends do.
        LineOnPartData();
    }
}

void MapRoot::LineOnPartData() {
    // Set even during a speed-up, since clicks do not touch the spawn interval. The spawner picks
    // it up when it next schedules itself.
    GameDataUtils::LoopCreateBallTime = BaseSpawnInterval();
    if (btnCount > 0) return;  // a running speed-up keeps its own machine speeds
    if (_motionClip) _motionClip->Speed = BasePressSpeed();
    if (_dPlateing) {
        _dPlateing->Speed = BaseCrusherSpeed();
        _dPlateing->CallSpeedChangeOnly();
    }
}

// ---- The speed-up -----------------------------------------------------------------------

void MapRoot::AddSpeedBtnClick() {
    // These two buffs already hold the machines at full boost; a click would replace that with the
    // weaker click-based speeds. Such clicks are not counted either.
    const std::string& id = GameDataUtils::_AllBuffsList[3].StrID;
    if (GameDataUtils::_AllBuffsList[3].duration > 0 && (id == "Lubricant" || id == "Firepower"))
        return;
    const auto& acc = GameDataUtils::_accelerate;
    btnCount += 1;
    UnSchedule("loopClickCount");
    UnSchedule("CountTimeToColdDown");
    ++Boost_Num;
    // With _MaxClick 10, the tenth click reaches full speed through AccelerateAction and the
    // eleventh lands here, is clamped back to 10 and starts the hold. More clicks cancel and
    // re-arm the timer, which prolongs the hold.
    if (btnCount > static_cast<float>(acc._MaxClick)) {
        btnCount = static_cast<float>(acc._MaxClick);
        if (_dPlateing) _dPlateing->SetTeethYellow();
        if (_motionClip) _motionClip->SetColorYellow();
        // The start time is taken once per hold, so that clicks prolonging it do not shorten the
        // span CountTimeToColdDown adds to _BoostTime.
        if (!isTopSpeed) {
            topSpeedTime = NowSeconds();
            isTopSpeed = true;
        }
        Schedule(&MapRoot::CountTimeToColdDown, acc._MaxKeepTime, "CountTimeToColdDown");
        return;
    }
    Schedule(&MapRoot::loopClickCount, acc._ReduceTime, "loopClickCount");
    AccelerateAction();
}

// Turns the click count into a share of the full boost. With 5 clicks of 10, the share is 0.5 and
// time runs at 1.5; a base press speed of 2 with a limit multiple of 1 becomes 3. The lower bound
// of 1 on maxClick prevents a division by zero. The exact comparison for top is sound because the
// count moves in whole steps.
void MapRoot::AccelerateAction() {
    const auto& acc = GameDataUtils::_accelerate;
    float maxClick = static_cast<float>(std::max(1, acc._MaxClick));
    float a = btnCount / maxClick;
    bool top = btnCount == static_cast<float>(acc._MaxClick);
    if (_dPlateing) _dPlateing->SetTeethAlpha(a);
    if (_motionClip) {
        _motionClip->SetColorAlpha(a);
        _motionClip->Speed = BasePressSpeed() + a * acc._PressLimitMultiple * BasePressSpeed();
    }
    platform::Time::set_timeScale(1 + a);
    if (_dPlateing) _dPlateing->_DPlateingDivisionPoint = BaseDivisionHeight() + (top ? 0.3f : 0);
    // Has to come after the scaled speed above, which it overrides: at full clicks a press up to
    // level 4 gets the same flat 6.5 as in MachineBoost.
    if (PartLevel(1) <= 4 && top && _motionClip) _motionClip->Speed = 6.5f;
    // Past level 17 the crusher keeps its speed during the speed-up. Steps that concern other
    // machines must go above this return.
    if (PartLevel(3) > 17) return;
    if (_dPlateing) {
        _dPlateing->Speed = top ? 0.1f : BaseCrusherSpeed();
        _dPlateing->CallSpeedChangeOnly();
    }
}

void MapRoot::loopClickCount() {
    // The current count is applied before it is lowered, so each level lasts until the next tick.
    // From 10 the counts applied are 10, 8, 6, 4 and 2, and then the line is put back to its base.
    AccelerateAction();
    btnCount -= 2;
    if (btnCount <= 0) {
        btnCount = 0;
        platform::Time::set_timeScale(1);
        if (_motionClip) {
            _motionClip->Speed = BasePressSpeed();
            _motionClip->SetColorAlpha(0);
        }
        if (_dPlateing) {
            _dPlateing->_DPlateingDivisionPoint = BaseDivisionHeight();
            _dPlateing->SetTeethAlpha(0);
        }
        return;
    }
    Schedule(&MapRoot::loopClickCount, 1.0f, "loopClickCount");
}

// Ends the hold at top speed and books its length in whole seconds. btnCount is left at the
// maximum, so the cool-down starts from full boost and loopClickCount brings it down.
void MapRoot::CountTimeToColdDown() {
    isTopSpeed = false;
    GameDataUtils::_achievementBuriedPoint._BoostTime +=
        platform::BigInteger(static_cast<long>(NowSeconds() - topSpeedTime));
    if (!GameDataUtils::isHasGuidedScore) ++GameDataUtils::CountTimeToColdDownTime;
    if (_dPlateing) _dPlateing->SetTeethNormal();
    if (_motionClip) _motionClip->SetColorNormal();
    Schedule(&MapRoot::loopClickCount, GameDataUtils::_accelerate._ReduceTime, "loopClickCount");
}
