/*
 * Collects diamond and income figures by looking at the game's state at a fixed interval instead
 * of being told of changes. Start loads the stored figures and enters a loop that schedules itself
 * again after each look. A look takes the net difference from the previous balance, compares the
 * income with the best so far, and writes the figures back only if one of them moved.
 */
#include "factory/PlayStatistics.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "core/Log.h"
#include "data/DamagedSave.h"
#include "data/GameDataUtils.h"
#include "data/SavedFieldReader.h"
#include "data/SavedJson.h"
#include "factory/GameController.h"
#include "factory/IncomeBreakdown.h"
#include "framework/LogicScheduler.h"
#include "store/Prefs.h"

using platform::Prefs;

namespace {
constexpr const char* kLoopKey = "LoopPlayStatistics";
// As the diamond balance itself (UserProgress.cpp): no play reaches a billion.
constexpr float kMaxDiamonds = 1e12f;
constexpr std::size_t kMaxBytes = 4096;
}  // namespace

PlayFigures PlayFigures::Read(const std::string& text, std::string& problem) {
    PlayFigures f;
    problem.clear();
    // Nothing stored yet is no damage: the figures are zero and no problem is reported.
    if (text.empty()) return f;
    // Tested before parsing, so an oversized value is never parsed.
    if (text.size() > kMaxBytes) {
        problem = std::string(kKey) + ": is far longer than the figures it keeps";
        return f;
    }
    // The false turns exceptions off; bad text comes back as a discarded value, tested next.
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        problem = std::string(kKey) + ": is not a JSON object";
        return f;
    }
    SavedFieldReader r(kKey);
    auto earned = r.Float(parsed, "diamondsEarned", "", 0, kMaxDiamonds);
    auto spent = r.Float(parsed, "diamondsSpent", "", 0, kMaxDiamonds);
    auto best = r.Amount(parsed, "bestIncome", "", false);
    // The three results may be read only once the reader reports no problem. One bad field
    // discards all of them, so figures are never half loaded.
    if (!r.ok()) {
        problem = r.problem();
        return {};
    }
    f.diamondsEarned = *earned;
    f.diamondsSpent = *spent;
    f.bestIncome = *best;
    return f;
}

std::string PlayFigures::ToJson() const {
    // The income goes out as text, because a very large amount would lose digits as a JSON number.
    return nlohmann::json{{"diamondsEarned", diamondsEarned},
                          {"diamondsSpent", diamondsSpent},
                          {"bestIncome", bestIncome.ToString()}}
        .dump();
}

void PlayStatistics::Awake() {
    _instance = this;
}

void PlayStatistics::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void PlayStatistics::Start() {
    std::string problem;
    figures_ = PlayFigures::Read(Prefs::GetString(PlayFigures::kKey), problem);
    if (!problem.empty()) {
        // Must come before the first look, which may write new figures under the same key and
        // replace the damaged value.
        const std::string aside = DamagedSave::SetAside(PlayFigures::kKey, problem);
        platform::Log::TellError("saved statistics are damaged: " + problem + ". Kept as \"" +
                                 aside + "\"; they count again from zero.");
    }
    LoopLook();
}

void PlayStatistics::LoopLook() {
    Look();
    // Without a controller nothing is scheduled and the looks end here.
    if (GameController* gc = GameController::_instance)
        gc->mLogicScheduler().Schedule(this, &PlayStatistics::LoopLook, kLookSeconds, kLoopKey);
}

void PlayStatistics::Look() {
    // The tutorial is played again from the start; what happens in it is not kept.
    if (GameDataUtils::IsinGuidance) return;
    bool changed = false;
    const float diamonds = GameDataUtils::_currentDiamond();
    // The first look only learns the balance; otherwise a loaded balance of 200 would count as 200
    // earned.
    if (primed_) {
        const float change = diamonds - lastDiamonds_;
        if (change > 0) figures_.diamondsEarned += change;
        // The change is negative here, so subtracting adds: from 50 to 45 it is -5, and the spent
        // figure grows by 5.
        if (change < 0) figures_.diamondsSpent -= change;
        changed = change != 0;
    }
    lastDiamonds_ = diamonds;
    primed_ = true;
    IncomeBreakdown::TotalInto(income_);
    if (income_ > figures_.bestIncome) {
        figures_.bestIncome = income_;
        changed = true;
    }
    if (changed) Prefs::SetString(PlayFigures::kKey, figures_.ToJson());
}
