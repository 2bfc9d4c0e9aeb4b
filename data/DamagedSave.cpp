/*
 * Moves an unreadable saved key to another name through the settings store, or finds the name it
 * was already given during this run.
 */
#include "data/DamagedSave.h"

#include "store/Prefs.h"

using platform::Prefs;

namespace DamagedSave {

std::string SetAside(std::string_view key, std::string_view why) {
    if (Prefs::HasKey(key)) return Prefs::SetKeyAside(key, why);
    return SetAsideAs(key);
}

std::string SetAsideAs(std::string_view key) {
    const platform::StoreHealth health = Prefs::Health();
    // Searches from the newest record back, so a key set aside twice answers with its latest name.
    for (auto it = health.setAside.rbegin(); it != health.setAside.rend(); ++it)
        if (it->what == platform::SetAsideRecord::What::Key && it->from == key) return it->keptAs;
    return {};
}

}  // namespace DamagedSave
