#include "SoakSaveCheck.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/Clock.h"
#include "data/StateDump.h"
#include "harness/GameHarness.h"

namespace {
constexpr int kOpeningFrames = 5;

// Flags of the running session rather than of the saved progress: a fresh boot starts them
// over (the first live vehicle of a run, the offline panel being open, the part row pointed
// at for a video upgrade).
bool SessionOnly(const std::string& path) {
    static const std::string videoRow = "/isVedioState";
    const bool rowFlag =
        path.size() > videoRow.size() &&
        path.compare(path.size() - videoRow.size(), videoRow.size(), videoRow) == 0;
    return path == "/isMonryCome" || path == "/isInOfflinePanel" || rowFlag;
}
// Line settings that the map's opening routine derives from the parts over its first frames;
// by then the recurring loops have begun to count down, so these are compared apart.
bool FromParts(const std::string& path) {
    return path == "/LoopCreateBallTime" || path == "/normalBallRadio" || path == "/GravityFoce";
}

enum class Part { Saved, Derived };

void Compare(const nlohmann::json& before, const nlohmann::json& after, const std::string& path,
             Part part, std::vector<std::string>& out) {
    if (SessionOnly(path)) return;
    if (!path.empty() && std::count(path.begin(), path.end(), '/') == 1 &&
        FromParts(path) != (part == Part::Derived))
        return;
    if (before.type() != after.type()) {
        out.push_back(path + " (" + before.dump() + " before, " + after.dump() + " after)");
        return;
    }
    if (before.is_object()) {
        for (const auto& [key, value] : before.items()) {
            std::string at = path + "/" + key;
            if (!after.contains(key))
                out.push_back(at);
            else
                Compare(value, after.at(key), at, part, out);
        }
        for (const auto& [key, value] : after.items())
            if (!before.contains(key)) out.push_back(path + "/" + key);
        return;
    }
    if (before.is_array()) {
        if (before.size() != after.size()) {
            out.push_back(path);
            return;
        }
        for (std::size_t i = 0; i < before.size(); ++i)
            Compare(before[i], after[i], path + "/" + std::to_string(i), part, out);
        return;
    }
    if (before != after)
        out.push_back(path + " (" + before.dump() + " before, " + after.dump() + " after)");
}
}  // namespace

SaveCheckResult CheckSaveLoadsBack(std::unique_ptr<GameHarness>& game) {
    SaveCheckResult result;
    // The app goes to the background: the stamp and all progress are written.
    game->Pause(true);
    nlohmann::json before = DumpGameState();
    const auto savedAt = platform::Clock::Now();
    game.reset();
    game = std::make_unique<GameHarness>(GameHarness::Options{.keepPrefs = true});
    // No time passes between the save and the next launch, so no offline income is due.
    platform::Clock::Pin(savedAt);
    result.booted = game->BootToFactory();
    if (!result.booted) return result;
    Compare(before, DumpGameState(), "", Part::Saved, result.differences);
    game->Frames(kOpeningFrames);
    Compare(before, DumpGameState(), "", Part::Derived, result.differences);
    return result;
}
