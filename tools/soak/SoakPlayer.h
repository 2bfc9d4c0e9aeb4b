// The scripted player of a soak run: once a game second it gathers the collected cash, buys
// the next vehicle kind, or the cheapest part level it can afford while that costs little
// beside the next kind, and now and then takes a boost or a special event, as a diligent
// player would.
#pragma once

#include <cstddef>
#include <string>

#include "core/BigInteger.h"

class SoakPlayer {
  public:
    // One game second of play.
    void PlaySecond();

    int purchases() const { return purchases_; }
    int buffsTaken() const { return buffsTaken_; }

    // Owned vehicle kinds and the sum of all part levels, for the report.
    static int KindsOwned();
    static int PartLevels();

  private:
    static void Gather();
    // The first locked kind, if the cash is strictly more than its price.
    static bool BuyNextKind();
    // The cheapest part below its top level, if the cash is strictly more than its price and,
    // while a kind is still locked, the part costs at most a quarter of that kind.
    static bool BuyCheapestPart(const platform::BigInteger& nextKindPrice);
    // The price of the first locked kind; 0 once every kind is owned.
    static platform::BigInteger NextKindPrice();
    void TakeBuff();

    int seconds_ = 0;
    int purchases_ = 0;
    int buffsTaken_ = 0;
    std::size_t nextBoost_ = 0;
    std::size_t nextEvent_ = 0;
};
