/*
 * Carries a saved game on through later days without running frames. PlayLaterDays boots a copy of
 * the save, and Model then moves two clocks by hand, one for calendar time and one for play. Money
 * goes straight into the game's global state, as pay for time away or as measured line income in
 * ten-second steps, and Spend turns it into purchases that change the income of the next step. The
 * booted game must stay alive while Model runs, because cash, owned kinds and part levels are read
 * from it and not kept here.
 */
#include "LaterDays.h"

#include <gmpxx.h>

#include <algorithm>

#include "app/AutoplayShopping.h"
#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "factory/MapRoot.h"
#include "harness/GameHarness.h"
#include "store/Prefs.h"

namespace fs = std::filesystem;
using G = GameDataUtils;

namespace {

constexpr double kStep = 10;        // seconds of play between two looks at the shop
constexpr double kLookEvery = 300;  // seconds of play between two points of the curve
constexpr double kOfflineCap = 86400;
constexpr int kMostPurchasesAtOnce = 100000;

int Owned() {
    int n = 0;
    for (const OptionData& row : G::_ballOptionData)
        n += row.IsUpgrades ? 1 : 0;
    return n;
}

double SumWorth() {
    double sum = 0;
    for (const OptionData& row : G::_ballOptionData)
        if (row.IsUpgrades) sum += row._mlebelPrice.ToDouble();
    return sum;
}

int PartLevels() {
    int sum = 0;
    for (const OptionData& row : G::_PartsOptionData)
        sum += row._mPromotionLevel;
    return sum;
}

// A negative amount becomes zero and the fraction of a thousandth is dropped: 1234.7 is paid as
// 1234.
platform::BigInteger Amount(double thousandths) {
    return platform::BigInteger(mpz_class(std::max(0.0, thousandths)));
}

class Model {
  public:
    // The plan and the table are held by reference, so both must outlive the model. Both clocks
    // start where the first sitting ended.
    Model(const LaterDaysPlan& plan, const RateTable& rates) : plan_(plan), rates_(rates) {
        const std::size_t n = G::_ballOptionData.size();
        out_.kindCalendar.assign(n, -1);
        out_.kindPlay.assign(n, -1);
        out_.kindLooks.assign(n, {});
        calendar_ = play_ = plan.firstSittingSeconds;
    }

    LaterDays Run() {
        const double end = plan_.days * 86400;
        const double present = plan_.presence.presentHours * 3600;
        const double away = plan_.presence.awayHours * 3600;
        Look();  // as the first sitting left it
        // A cycle starts only when the return falls before the end, so a last absence that would
        // reach past it is neither paid nor looked at.
        while (calendar_ + away < end) {
            calendar_ += away;
            Return(away);
            Look();
            for (double t = 0; t < present && calendar_ < end; t += kStep) {
                G::_currentMoney += Amount(LineIncome() * plan_.gatherFactor * kStep);
                calendar_ += kStep;
                play_ += kStep;
                Spend();
                // Looks are timed from the start of each sitting: at t = 290 the sum is 300, the
                // remainder 0, and a look is taken.
                if (std::fmod(t + kStep, kLookEvery) < kStep) Look();
            }
        }
        return out_;
    }

  private:
    // Thousandths of cash a second.
    double LineIncome() const {
        // Worked out afresh on each call, since a purchase can move the kind count, the part
        // levels and the worth.
        const double share =
            plan_.partLevelsInAll > 0 ? double(PartLevels()) / plan_.partLevelsInAll : 0;
        return rates_.PerWorth(Owned(), share) * SumWorth();
    }

    void Return(double awaySeconds) {
        // An absence of 30 hours (108000 s) is paid as 86400 s. The play clock stands still here,
        // so a kind bought on return gets a later calendar time but the old play time.
        platform::BigInteger paid = GameController::_instance->caculateUnLuckType() *
                                    Amount(std::min(awaySeconds, kOfflineCap));
        if (plan_.presence.offlineVideo) paid *= platform::BigInteger(5);
        G::_currentMoney += paid;
        Spend();
    }

    // Buys one thing at a time until the autoplay wants nothing more, with the income recomputed
    // before each choice. The cap bounds the loop.
    void Spend() {
        MapRoot* map = MapRoot::_instance;
        for (int i = 0; i < kMostPurchasesAtOnce; ++i) {
            auto next = AutoplayShopping::Next(LineIncome());
            if (!next) return;
            const platform::BigInteger before = G::_currentMoney;
            const int owned = Owned();
            if (next->list == AutoplayShopping::List::Vehicle)
                map->BuyOrUpgrateItemBall(next->row, false);
            else
                map->BuyOrUpgrateItemParts(next->row, false);
            // Unchanged cash is the only sign of a refusal; without this return the loop could ask
            // for the same row up to the cap.
            if (G::_currentMoney == before) return;  // the game refused it
            // A higher count means a new kind, not an upgrade of an owned one, so each date marks
            // a first purchase.
            if (Owned() > owned) {
                const auto k = static_cast<std::size_t>(next->row);
                if (k < out_.kindCalendar.size()) {
                    out_.kindCalendar[k] = calendar_;
                    out_.kindPlay[k] = play_;
                    out_.kindLooks[k] = Point();
                }
            }
        }
    }

    ModelLook Point() const {
        return {calendar_,        play_,
                Owned(),          LineIncome() / 1000,
                G::_currentLevel, static_cast<double>(G::_currentDiamond())};
    }
    void Look() { out_.looks.push_back(Point()); }

    const LaterDaysPlan& plan_;
    const RateTable& rates_;
    LaterDays out_;
    double calendar_ = 0, play_ = 0;
};

}  // namespace

LaterDays PlayLaterDays(const LaterDaysPlan& plan, const RateTable& rates) {
    LaterDays result;
    // The game opens the save for writing; it works on a copy so the measured run stays as it
    // ended. The time stamp and an offer left open are dropped: the model pays the time away.
    const fs::path copy = plan.save.parent_path() / "later-days.db";
    std::error_code ec;
    fs::copy_file(plan.save, copy, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        result.problem =
            "the first sitting's save " + plan.save.string() + " cannot be copied: " + ec.message();
        return result;
    }
    platform::Prefs::Open(copy);
    platform::Prefs::DeleteKey("GatherImdex");
    platform::Prefs::DeleteKey("OfflineIncomePending");
    {
        // The block ends the game before the store under it is closed and the copy deleted.
        GameHarness game(GameHarness::Options{.keepPrefs = true});
        if (!game.BootToFactory() || !MapRoot::_instance || !GameController::_instance ||
            G::IsinGuidance)
            result.problem = "the first sitting's save did not boot into the factory";
        else
            result = Model(plan, rates).Run();
    }
    platform::Prefs::Close();
    fs::remove(copy, ec);
    return result;
}
