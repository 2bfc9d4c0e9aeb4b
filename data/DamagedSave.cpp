#include "data/DamagedSave.h"

#include <cmath>
#include <limits>

#include "core/Clock.h"
#include "store/DatabaseAside.h"
#include "store/Prefs.h"

using platform::Prefs;

namespace DamagedSave {

std::string FreeAsideKey(std::string_view key) {
    std::string base = std::string(key) + ".damaged-" + platform::UtcStamp(platform::Clock::Now());
    std::string candidate = base;
    for (int n = 2; Prefs::HasKey(candidate); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

std::string SetAside(std::string_view key) {
    std::string aside = FreeAsideKey(key);
    // A key holding a number reads as "" as text; the NaN default tells the two apart.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    float number = Prefs::GetFloat(key, nan);
    if (!std::isnan(number))
        Prefs::SetFloat(aside, number);
    else
        Prefs::SetString(aside, Prefs::GetString(key));
    Prefs::DeleteKey(key);
    return aside;
}

}  // namespace DamagedSave
