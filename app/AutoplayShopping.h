// What the automatic player buys next, and when it saves instead. It weighs every purchase on
// offer by what it costs against what it adds to the line's worth, as a thrifty player would,
// and saves up for the best of them only while that is a few minutes of income away: further
// off, it buys the best of what it can already pay, as a person does rather than watch the
// cash grow for an hour. The choice reads the store alone, so the balance report's model of
// the later days makes the same choices as the autoplay.
#pragma once

#include <deque>
#include <optional>
#include <utility>

namespace AutoplayShopping {

enum class List { Vehicle, Upgrades };

struct Purchase {
    List list = List::Vehicle;
    int row = -1;
};

// The longest the player saves for the purchase it would rather have.
constexpr double kPatienceSeconds = 300;

// The next purchase given what comes in (thousandths of cash a second); nothing while the
// player saves or nothing is on offer.
std::optional<Purchase> Next(double incomePerSecond);

// What the line has paid lately, as the player sees the waiting income grow: the lifetime
// cash (everything collected) plus what waits at the collect button, over the last minute.
class IncomeWatch {
  public:
    // One look at the store, `seconds` of play since the first.
    void Look(double seconds);
    // Thousandths of cash a second; 0 until two looks lie apart.
    double perSecond() const;

  private:
    std::deque<std::pair<double, double>> looks_;  // (seconds, lifetime + waiting)
};

}  // namespace AutoplayShopping
