// What the rows of the boost and shop lists sell, what they cost, and what they pay. The rows
// only show an offer and forward a press; the rules are here, so that both lists pay a free
// gem video alike.
//
//   FastCash2H   video (place 9)   2 hours of income; then two hours before it can be taken again
//   FastCash24H  50 diamonds       1 day of income
//   FastCash3D   125 diamonds      3 days of income
//   FastCash7D   200 diamonds      7 days of income
//   CashX2       video (place 10)  the next step of the timed dashboard boost
//   CashX4 .. CashX32  450, 825, 1450, 2750 diamonds   a permanent income multiplier
//   FreeGem      video (place 8)   10 diamonds
//
// Instant cash comes through the gather panel (fast-cash mode) at the income rate of the moment
// the row was pressed. A diamond price is paid only when the balance covers it (449 diamonds do
// not buy a 450 offer; 450 do, leaving 0); a player short of diamonds is sent to the shop. A
// video pays once for each time it was asked for, however often the host reports its reward.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "core/BigInteger.h"
#include "core/Math.h"

struct BoostOffer {
    std::string_view id;
    int diamonds = 0;  // 0: paid by a video
    int videoPlace = 0;
    std::int64_t cashSeconds = 0;  // instant cash: this many seconds of income
    std::string_view clickEvent;
    std::string_view successEvent;  // diamond rows: sent when paid; video rows: on the reward
};

namespace BoostOffers {

// Seconds of cool-down after the two-hour fast cash.
constexpr std::int64_t kFastCashCoolDown = 7200;
constexpr int kFreeGems = 10;

// Every offer, in the order of the boost list (the free gems last).
std::span<const BoostOffer> All();
// The offer of a row, by its ID; null for a row that sells nothing (settings, unknown IDs).
const BoostOffer* Find(std::string_view id);
// A row paid by a video: the video offers above, or any row whose button text is "ADS".
bool IsVideoRow(std::string_view id, std::string_view buttonText);
// The permanent multipliers, whose second label is a language text.
bool IsPermanentMultiplier(std::string_view id);

// A press on a diamond row: sends its click event; pays and applies it when the diamonds
// cover the price (true), else sends "OpenShopPlane" and takes nothing (false).
bool BuyWithDiamonds(const BoostOffer& offer, const platform::BigInteger& incomeRate);
// A press on a video row: sends its click event and asks for the video. `iconAt` gives where
// the diamonds fly from when a free-gem reward comes (the pressed row's icon, if still there).
void AskForVideo(const BoostOffer& offer, const platform::BigInteger& incomeRate,
                 std::function<platform::Vec2()> iconAt);
// What a video of `offer` pays once it has been watched.
void PayVideoReward(const BoostOffer& offer, const platform::BigInteger& incomeRate,
                    platform::Vec2 iconAt);

}  // namespace BoostOffers
