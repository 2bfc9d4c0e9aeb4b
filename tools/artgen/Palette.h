// The game's colours: bright, friendly, cartoon-industrial. Every drawing takes its colours
// from here so the interface, the icons and the loading screen match.
#pragma once

#include <cstdint>

namespace artgen {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;

    static constexpr Colour Hex(std::uint32_t rgb, double alpha = 1.0) {
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                alpha};
    }
    constexpr Colour WithAlpha(double alpha) const { return {r, g, b, alpha}; }
    // Linear mix towards `other` by t (0 keeps this colour).
    constexpr Colour Mix(const Colour& other, double t) const {
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t,
                a + (other.a - a) * t};
    }
};

// A material in four tones: highlight, face, shade (the lip under a button) and outline.
struct Ramp {
    Colour light, base, dark, outline;
};

namespace palette {

inline constexpr Colour kWhite = Colour::Hex(0xFFFFFF);
inline constexpr Colour kBlack = Colour::Hex(0x000000);
inline constexpr Colour kInk = Colour::Hex(0x2B2440);  // the dark of text outlines

inline constexpr Ramp kGreen{Colour::Hex(0x9BEF5A), Colour::Hex(0x4CC43A), Colour::Hex(0x2E8C2A),
                             Colour::Hex(0x1D5A1F)};
inline constexpr Ramp kBlue{Colour::Hex(0x7ED6FF), Colour::Hex(0x2F9BEF), Colour::Hex(0x1D63B8),
                            Colour::Hex(0x153E78)};
inline constexpr Ramp kOrange{Colour::Hex(0xFFCB57), Colour::Hex(0xFF931F), Colour::Hex(0xD2600F),
                              Colour::Hex(0x84380A)};
inline constexpr Ramp kGrey{Colour::Hex(0xDCE1E6), Colour::Hex(0xA9B2BB), Colour::Hex(0x747E89),
                            Colour::Hex(0x48505A)};
inline constexpr Ramp kRed{Colour::Hex(0xFF8E7E), Colour::Hex(0xF0453C), Colour::Hex(0xB5251E),
                           Colour::Hex(0x731511)};
inline constexpr Ramp kGold{Colour::Hex(0xFFEB7A), Colour::Hex(0xFFC31C), Colour::Hex(0xE08A00),
                            Colour::Hex(0x8A4F00)};
inline constexpr Ramp kMoney{Colour::Hex(0xC2F59A), Colour::Hex(0x72C74E), Colour::Hex(0x3F9230),
                             Colour::Hex(0x23571B)};
inline constexpr Ramp kGem{Colour::Hex(0xC4F6FF), Colour::Hex(0x3CCBF6), Colour::Hex(0x1F7FD2),
                           Colour::Hex(0x123F86)};
inline constexpr Ramp kSteel{Colour::Hex(0xC9D3DE), Colour::Hex(0x8C9BAD), Colour::Hex(0x5D6B7E),
                             Colour::Hex(0x323C4C)};

// Industrial accents.
inline constexpr Colour kHazardYellow = Colour::Hex(0xFFD23F);
inline constexpr Colour kHazardDark = Colour::Hex(0x2F2A3A);

// Loading-screen sky and silhouettes, warm evening light.
inline constexpr Colour kSkyTop = Colour::Hex(0xFF8A5C);
inline constexpr Colour kSkyMiddle = Colour::Hex(0xFFB870);
inline constexpr Colour kSkyHorizon = Colour::Hex(0xFFE3A3);
inline constexpr Colour kSun = Colour::Hex(0xFFF4C2);
inline constexpr Colour kFarSilhouette = Colour::Hex(0xE5977C);
inline constexpr Colour kMidSilhouette = Colour::Hex(0xB9667A);
inline constexpr Colour kNearSilhouette = Colour::Hex(0x7C4269);
inline constexpr Colour kGround = Colour::Hex(0x54304F);

}  // namespace palette
}  // namespace artgen
