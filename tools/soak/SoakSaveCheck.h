// The end of a soak run: the game is saved as when the app goes to the background, booted
// again on the same settings store, and the game state before and after is compared.
#pragma once

#include <memory>
#include <string>
#include <vector>

class GameHarness;

struct SaveCheckResult {
    bool booted = false;
    // Paths into the state dump whose values differ after the reload, with both values.
    std::vector<std::string> differences;
    bool ok() const { return booted && differences.empty(); }
};

// Replaces `game` by the reloaded game.
SaveCheckResult CheckSaveLoadsBack(std::unique_ptr<GameHarness>& game);
