#include "app/AutoplayShopping.h"

#include "data/GameDataUtils.h"

namespace AutoplayShopping {

namespace {

constexpr double kWatchSeconds = 60;

struct Offer {
    Purchase purchase;
    platform::BigInteger cost;
    double ratio = 0;  // cost per unit of worth added
};

}  // namespace

std::optional<Purchase> Next(double incomePerSecond) {
    using G = GameDataUtils;
    const platform::BigInteger& cash = G::_currentMoney;
    const auto& kinds = G::_ballOptionData;
    const auto& parts = G::_PartsOptionData;
    const auto& table = G::_worldBallDatas;
    // A new kind as soon as it can be paid (the game wants strictly more than the price).
    for (std::size_t k = 0; k < kinds.size(); ++k)
        if (!kinds[k].IsUpgrades) {
            if (cash > kinds[k]._mlebelBtntext) return Purchase{List::Vehicle, static_cast<int>(k)};
            break;
        }
    double lineWorth = 0;
    for (const OptionData& row : kinds)
        if (row.IsUpgrades) lineWorth += row._mlebelPrice.ToDouble();
    std::optional<Offer> best, bestPaid;
    auto consider = [&](List list, int row, const platform::BigInteger& cost, double gain) {
        if (gain <= 0) return;
        Offer offer{{list, row}, cost, cost.ToDouble() / gain};
        if (!best || offer.ratio < best->ratio) best = offer;
        if (cash > cost && (!bestPaid || offer.ratio < bestPaid->ratio)) bestPaid = offer;
    };
    // The next kind competes with its whole worth: it is often worth saving for.
    for (std::size_t k = 0; k < kinds.size(); ++k)
        if (!kinds[k].IsUpgrades) {
            if (k < G::_currentBallDatas.size())
                consider(List::Vehicle, static_cast<int>(k), kinds[k]._mlebelBtntext,
                         G::_currentBallDatas[k].WorthBase.ToDouble());
            break;
        }
    // A kind's next level adds its worth times (worth factor - 1).
    for (std::size_t k = 0; k < kinds.size() && k < table.size(); ++k)
        if (kinds[k].IsUpgrades && !kinds[k].isMAX)
            consider(List::Vehicle, static_cast<int>(k), kinds[k]._mlebelBtntext,
                     kinds[k]._mlebelPrice.ToDouble() * (table[k].WorthFactor / 1000.0 - 1));
    // The output efficiency shortens the wave interval, so adds that share of the line's worth;
    // any other part is reckoned to add a twentieth of it.
    const auto& partTable = G::_worldPartsDatas;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].isMAX) continue;
        double gain = lineWorth / 20;
        if (i == 0 && !partTable.empty()) {
            const double now = parts[0]._mPartData;
            const double next = now + (now - partTable[0].DataMax) / -3.5;
            if (next > 0 && next < now) gain = lineWorth * (now / next - 1);
        }
        consider(List::Upgrades, static_cast<int>(i), parts[i]._mlebelBtntext, gain);
    }
    if (!best) return std::nullopt;
    if (cash > best->cost) return best->purchase;
    const bool soon =
        incomePerSecond > 0 && (best->cost - cash).ToDouble() / incomePerSecond <= kPatienceSeconds;
    if (soon || !bestPaid) return std::nullopt;
    return bestPaid->purchase;
}

void IncomeWatch::Look(double seconds) {
    const auto& p = GameDataUtils::_achievementBuriedPoint;
    looks_.emplace_back(seconds,
                        p._LifeTimeCash.ToDouble() + GameDataUtils::_collectMoney.ToDouble());
    while (looks_.size() > 2 && looks_.front().first < seconds - kWatchSeconds)
        looks_.pop_front();
}

double IncomeWatch::perSecond() const {
    if (looks_.size() < 2) return 0;
    const double span = looks_.back().first - looks_.front().first;
    if (span <= 0) return 0;
    const double earned = looks_.back().second - looks_.front().second;
    return earned > 0 ? earned / span : 0;
}

}  // namespace AutoplayShopping
