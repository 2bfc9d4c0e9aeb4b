// Reading one progress key of the settings store as JSON, telling apart an absent key (a new
// player, for that key), one that holds what the game wrote, and one that is damaged: empty,
// "null", an empty list or object, a number, text that is not JSON of the kind asked for, or
// a row the store itself had to set aside.
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

struct SavedJson {
    enum class State { Absent, Present, Damaged };
    State state = State::Absent;
    nlohmann::json value;  // when Present: an array or an object, as asked for
    std::string problem;   // when Damaged: what is wrong, naming the key

    static SavedJson Read(std::string_view key, bool wantArray);

    // The game writes at most three levels of nesting and a few kilobytes; far more cannot
    // be a save of this game (and would only cost time and stack to look at).
    static constexpr int kMaxDepth = 16;
    static constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;
};
