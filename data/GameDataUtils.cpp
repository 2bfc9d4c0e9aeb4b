#include "data/GameDataUtils.h"

#include <charconv>
#include <cstdlib>
#include <sstream>

#include "core/Log.h"

GameState& GameDataUtils::state() {
    static GameState s;
    return s;
}

void GameDataUtils::ResetToInitialValues() {
    state() = GameState{};
}

float GameDataUtils::_currentDiamond() {
    const char* text = _Diamond.c_str();
    char* end = nullptr;
    float v = std::strtof(text, &end);
    if (end == text) return 0;
    return v;
}

void GameDataUtils::set_currentDiamond(float value) {
    // The shortest text that reads back as the same float, in plain decimals where that is
    // shortest ("12.5", "160"; never "12.500000" or "1.6e+02").
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    _Diamond = ec == std::errc() ? std::string(text, end) : std::string("0");
}

int GameDataUtils::IncomeMultiplier() {
    int m = 0;
    for (const BaseBuff& b : _AllBuffsList)
        m += b.Multi;
    return m == 0 ? 1 : m;
}
