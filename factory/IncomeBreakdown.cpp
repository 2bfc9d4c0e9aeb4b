#include "factory/IncomeBreakdown.h"

#include "data/GameDataUtils.h"
#include "factory/GameController.h"
#include "line/ProductsBall.h"

using platform::BigInteger;

namespace {

// The line's average factor while rare metals run, in thousandths; 1000 otherwise.
int RareMetalsThousandths() {
    const BaseBuff& special = GameDataUtils::_AllBuffsList[3];
    if (special.duration <= 0 || special.StrID != "RareMetals") return 1000;
    return 1000 + static_cast<int>((ProductsBall::kRareMetalsFactor - 1) *
                                       ProductsBall::kRareMetalsShare * 1000.0f +
                                   0.5f);
}

}  // namespace

void IncomeBreakdown::TotalInto(BigInteger& out) {
    out.SetZero();
    if (GameController* gc = GameController::_instance) gc->caculateUnLuckTypeInto(out);
    out *= static_cast<long>(GameDataUtils::IncomeMultiplier());
    out *= static_cast<long>(RareMetalsThousandths());
    out.DivideInPlace(1000);
}

IncomeBreakdown IncomeBreakdown::Now() {
    IncomeBreakdown b;
    if (GameController* gc = GameController::_instance) b.base = gc->caculateUnLuckType();
    const auto& s = GameDataUtils::_AllBuffsList;
    // Every slot that adds something (the special buff's and the truck delivery's slots
    // never do, but the sum is the line's whichever slot holds it).
    const struct {
        int slot;
        const char* what;
        bool timed;
    } kinds[] = {{1, "Permanent", false}, {2, "Dashboard", true}, {0, "Lucky", true},
                 {5, "Truck", true},      {3, "Special", true},   {4, "Delivery", true}};
    for (const auto& k : kinds) {
        const BaseBuff& slot = s[static_cast<std::size_t>(k.slot)];
        if (slot.Multi == 0) continue;
        b.slots.push_back({k.what, slot.Multi, k.timed ? slot.duration : -1});
    }
    b.multiplier = GameDataUtils::IncomeMultiplier();
    b.rareMetalsThousandths = RareMetalsThousandths();
    if (b.rareMetalsThousandths != 1000) b.rareMetalsSecondsLeft = s[3].duration;
    TotalInto(b.total);
    return b;
}
