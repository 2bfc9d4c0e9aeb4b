// Whether a saved game from outside (an imported code, a backup) can be loaded as it stands,
// found by loading it with the game's own loaders into a store and a game state of its own:
// every key they read is read exactly as a start of the game would read it, and any key they
// would set aside as damaged makes the save refused. The running game's state and its store
// are put back untouched afterwards, whatever the save held.
//
// The loaders need the game's tables; when they are not loaded yet (the command line), they
// are loaded for the check and dropped again. Tables that cannot be loaded make the check fail
// with their problem, since no save can then be judged.
#pragma once

#include <string>
#include <vector>

#include "store/SettingValue.h"

namespace SaveCheck {

// What stops the save from loading, one line per damaged key ("UserData: ..."); empty when it
// loads cleanly.
std::vector<std::string> Problems(const platform::SettingsMap& values);

// Whether the game's tables load at all (a backup can then be checked with the loaders).
bool TablesLoad();

// The problems joined for the player, or "" when there are none.
std::string Describe(const std::vector<std::string>& problems);

}  // namespace SaveCheck
