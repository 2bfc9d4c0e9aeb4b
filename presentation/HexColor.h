// Colours to and from eight hexadecimal digits: red, green, blue, alpha ("FFDD00FF").
#pragma once

#include <string>

#include "core/Math.h"

class HexColor {
  public:
    static constexpr const char* regStr = "^[0-9A-FA-F]{8}$";
    static platform::Color HexToColor(const std::string& hex);
    static std::string ColorToHex(const platform::Color& color);
    // Exactly eight characters, each a digit or an upper-case A to F.
    static bool IsHexColor(const std::string& strInput);
};
