// Reading one progress key of the settings store as JSON, telling apart a key that holds
// nothing (a new player), one that holds what the game wrote, and one that is damaged.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

struct SavedJson {
    enum class State { Absent, Present, Damaged };
    State state = State::Absent;
    nlohmann::json value;  // when Present: an array or an object, as asked for
    std::string problem;   // when Damaged: what is wrong, naming the key

    // An absent key and one holding the empty string both mean that nothing was saved.
    static SavedJson Read(std::string_view key, bool wantArray);

    // The game writes at most three levels of nesting and a few kilobytes; far more cannot
    // be a save of this game (and would only cost time and stack to look at).
    static constexpr int kMaxDepth = 16;
    static constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;
};
