#include "data/GameDataUtils.h"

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
    // The shortest text that reads back as the same float ("12.5", not "12.500000").
    std::ostringstream os;
    os.imbue(std::locale::classic());
    os.precision(9);
    os << value;
    float back = std::strtof(os.str().c_str(), nullptr);
    for (int p = 1; p <= 9; ++p) {
        std::ostringstream shorter;
        shorter.imbue(std::locale::classic());
        shorter.precision(p);
        shorter << value;
        if (std::strtof(shorter.str().c_str(), nullptr) == back) {
            _Diamond = shorter.str();
            return;
        }
    }
    _Diamond = os.str();
}

int GameDataUtils::IncomeMultiplier() {
    int m = 0;
    for (const BaseBuff& b : _AllBuffsList)
        m += b.Multi;
    return m == 0 ? 1 : m;
}
