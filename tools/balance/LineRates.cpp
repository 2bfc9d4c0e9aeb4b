/*
 * Collects what the line paid against the worth owned over time, keyed by kind count, and answers
 * with a rate for a given count and part share. Sums are kept instead of ready rates, so repeated
 * measurements of one count merge by weight. First-sitting and top-parts figures stay in separate
 * maps, and PerWorth joins them only when asked. WriteTopPartsSave stands apart from the table: it
 * boots the game to produce a save with every part levelled up.
 */
#include "LineRates.h"

#include <algorithm>

#include "data/GameDataUtils.h"
#include "factory/MapRoot.h"
#include "harness/GameHarness.h"
#include "services/SDKSupervisorDemo.h"
#include "store/Prefs.h"

void RateTable::AddFirstSitting(const DayOne& day, int partLevelsInAll) {
    for (const MixRate& m : day.mixes) {
        Sum& s = sitting_[m.kinds];
        s.paid += m.paid;
        s.worthSeconds += m.worthSeconds;
        s.seconds += m.seconds;
        // Shares are weighted by time: 600 s at 10 of 40 levels and 200 s at 20 of 40 give (150 +
        // 50 + 50) / 800 = 0.3125.
        s.shareSeconds +=
            m.seconds * (partLevelsInAll > 0 ? double(m.partLevels) / partLevelsInAll : 0);
    }
}

void RateTable::AddTopParts(int kinds, double paid, double worthSeconds) {
    Sum& s = top_[kinds];
    s.paid += paid;
    s.worthSeconds += worthSeconds;
    // Equal steps keep share() at 1 however many runs are added. In this map the seconds count
    // calls, not time.
    s.seconds += 1;
    s.shareSeconds += 1;
}

// With both measurements, a sitting share of 0.2 and a wanted share of 0.6 give x = 0.5, so rates
// of 0.04 and 0.08 yield 0.06. Shares outside the measured span take the rate at its nearer end.
double RateTable::PerWorth(int kinds, double partShare) const {
    auto nearest = [kinds](const std::map<int, Sum>& m) -> const Sum* {
        const Sum* best = nullptr;
        int distance = 0;
        for (const auto& [k, s] : m) {
            if (s.worthSeconds <= 0) continue;
            // The map runs upward and the test is strict, so a tie goes to the smaller count: for
            // 7, an entry at 5 beats one at 9.
            if (!best || std::abs(k - kinds) < distance) best = &s, distance = std::abs(k - kinds);
        }
        return best;
    };
    auto s = sitting_.find(kinds);
    auto t = top_.find(kinds);
    const bool haveSitting = s != sitting_.end() && s->second.worthSeconds > 0;
    const bool haveTop = t != top_.end() && t->second.worthSeconds > 0;
    if (haveSitting && haveTop) {
        const double from = s->second.share();
        if (partShare <= from || from >= 1) return s->second.perWorth();
        const double x = std::min(1.0, (partShare - from) / (1 - from));
        return s->second.perWorth() + x * (t->second.perWorth() - s->second.perWorth());
    }
    if (haveTop) return t->second.perWorth();
    if (haveSitting) return s->second.perWorth();
    // Nothing was measured at this count, so the nearest one stands in, top parts first; an empty
    // table gives 0.
    const Sum* any = nearest(top_);
    if (!any) any = nearest(sitting_);
    return any ? any->perWorth() : 0;
}

// Holds the union of both maps in rising kind order; a side that was not measured stays at zero.
std::vector<RateTable::Row> RateTable::Rows() const {
    std::map<int, Row> rows;
    for (const auto& [k, s] : sitting_) {
        Row& r = rows[k];
        r.kinds = k;
        r.sittingPerWorth = s.perWorth();
        r.sittingShare = s.share();
        r.sittingSeconds = s.seconds;
    }
    for (const auto& [k, s] : top_) {
        rows[k].kinds = k;
        rows[k].topPerWorth = s.perWorth();
    }
    std::vector<Row> out;
    for (const auto& [k, r] : rows)
        out.push_back(r);
    return out;
}

bool WriteTopPartsSave(const std::filesystem::path& dataDir, int kinds, std::string* error) {
    using G = GameDataUtils;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    platform::Prefs::Open(dataDir / "scrapline.db");
    bool saved = false;
    {
        GameHarness game(GameHarness::Options{.keepPrefs = true});
        if (game.BootToFactory() && MapRoot::_instance && SDKSupervisorDemo::_ins) {
            G::IsinGuidance = false;
            // The level loop below ends only when a level or isMAX moves, so the cash has to cover
            // every purchase.
            G::_currentMoney = *platform::BigInteger::Parse("1" + std::string(600, '0'));
            for (int k = 0; k < kinds; ++k)
                MapRoot::_instance->BuyOrUpgrateItemBall(k, false);
            for (std::size_t i = 0; i < G::_PartsOptionData.size(); ++i)
                while (!G::_PartsOptionData[i].isMAX &&
                       G::_PartsOptionData[i]._mPromotionLevel < G::_worldPartsDatas[i].LvMax)
                    MapRoot::_instance->BuyOrUpgrateItemParts(static_cast<int>(i), false);
            G::_currentMoney = platform::BigInteger(0);
            saved = SDKSupervisorDemo::_ins->SaveProgress();
        }
    }
    // The store is written only after the harness is gone, and only if the game reported its
    // progress as saved.
    saved = saved && platform::Prefs::Save();
    platform::Prefs::Close();
    if (!saved && error)
        *error = "the save with " + std::to_string(kinds) + " kinds could not be made";
    return saved;
}
