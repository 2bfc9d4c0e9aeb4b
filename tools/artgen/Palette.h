// The game's colours: bright, friendly, cartoon-industrial. Every drawing takes its colours
// from here so the interface, the icons and the loading screen match.
#pragma once

#include <cstdint>

namespace artgen {

// Channels run from 0 to 1 and are not multiplied by alpha, the form cairo_set_source_rgba takes.
// The field order matters, as the helpers fill it by position.
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;

    // Hex(0xFF931F) gives 1.0, 0x93 / 255 = 0.576 and 0x1F / 255 = 0.122. Bits above the low 24
    // are ignored, so opacity comes only from alpha. Dividing by 255.0 rather than 255 keeps the
    // fractions.
    static constexpr Colour Hex(std::uint32_t rgb, double alpha = 1.0) {
        return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0,
                alpha};
    }
    // Replaces the alpha instead of scaling it: a colour at 0.5 given 0.4 ends at 0.4, not 0.2.
    constexpr Colour WithAlpha(double alpha) const { return {r, g, b, alpha}; }
    // Linear mix towards `other` by t (0 keeps this colour).
    constexpr Colour Mix(const Colour& other, double t) const {
        // Alpha is mixed too, and t is not clamped, so outside 0 to 1 the channels can leave their
        // range. Red 0xC9 mixed half-way with white goes from 201 to 228.
        return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t,
                a + (other.a - a) * t};
    }
};

// A material in four tones: highlight, face, shade (the lip under a button) and outline.
struct Ramp {
    // The ramps below are brace-filled in this order; swapping two tones still compiles but upsets
    // the shading. A tone left out would be opaque black.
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
// Shared by the press, the saw and the weight's handle, so a change shows in all three icons.
inline constexpr Ramp kSteel{Colour::Hex(0xC9D3DE), Colour::Hex(0x8C9BAD), Colour::Hex(0x5D6B7E),
                             Colour::Hex(0x323C4C)};

// Vehicle paints, one per kind where the interface ramps above do not already fit, so that
// neighbouring kinds differ in hue as well as in shape.
inline constexpr Ramp kTeal{Colour::Hex(0xA8F5E6), Colour::Hex(0x35CDB8), Colour::Hex(0x1E8F86),
                            Colour::Hex(0x11514E)};
inline constexpr Ramp kPink{Colour::Hex(0xFFC2DF), Colour::Hex(0xFF73AE), Colour::Hex(0xD6407F),
                            Colour::Hex(0x7F1F49)};
// The face differs from kHazardYellow only in blue, 0x1F against 0x3F.
inline constexpr Ramp kTaxi{Colour::Hex(0xFFF08A), Colour::Hex(0xFFD21F), Colour::Hex(0xE0A000),
                            Colour::Hex(0x7A5200)};
inline constexpr Ramp kSand{Colour::Hex(0xF3DDB0), Colour::Hex(0xD2AE72), Colour::Hex(0x9C7943),
                            Colour::Hex(0x574021)};
// The face is only 2, 2 and 13 steps from kTyre's in red, green and blue, so the two nearly merge
// where they meet.
inline constexpr Ramp kLimo{Colour::Hex(0x6F6890), Colour::Hex(0x3F3A58), Colour::Hex(0x29253C),
                            Colour::Hex(0x141220)};
// The light tone is already pure white, so a white gloss shows only where the gradient has moved
// towards the slightly darker face.
inline constexpr Ramp kPaintWhite{Colour::Hex(0xFFFFFF), Colour::Hex(0xEEF2F6),
                                  Colour::Hex(0xC3CCD8), Colour::Hex(0x4D5668)};
inline constexpr Ramp kViolet{Colour::Hex(0xD2B8FF), Colour::Hex(0x9A6BF0), Colour::Hex(0x6A40C2),
                              Colour::Hex(0x38206E)};
inline constexpr Ramp kForest{Colour::Hex(0x8EE27A), Colour::Hex(0x3FA447), Colour::Hex(0x26712F),
                              Colour::Hex(0x143F1B)};
inline constexpr Ramp kOlive{Colour::Hex(0xC4CD7E), Colour::Hex(0x8C974A), Colour::Hex(0x626B2E),
                             Colour::Hex(0x343A16)};
inline constexpr Ramp kTyre{Colour::Hex(0x6A6478), Colour::Hex(0x3D384B), Colour::Hex(0x29253A),
                            Colour::Hex(0x1A1726)};
inline constexpr Colour kGlassLight = Colour::Hex(0xE4FAFF);
inline constexpr Colour kGlass = Colour::Hex(0x8ED3EE);
inline constexpr Colour kGlassDeep = Colour::Hex(0x4F97C7);
inline constexpr Colour kHeadlight = Colour::Hex(0xFFF4B0);
inline constexpr Colour kTailLight = Colour::Hex(0xFF5B4D);

// Industrial accents.
inline constexpr Colour kHazardYellow = Colour::Hex(0xFFD23F);
inline constexpr Colour kHazardDark = Colour::Hex(0x2F2A3A);

// Loading-screen sky and silhouettes, warm evening light.
inline constexpr Colour kSkyTop = Colour::Hex(0xFF8A5C);
// Red stays at 0xFF in the three sky tones while green climbs from 0x8A through 0xB8 to 0xE3, so
// the sky goes from orange to pale yellow towards the horizon.
inline constexpr Colour kSkyMiddle = Colour::Hex(0xFFB870);
inline constexpr Colour kSkyHorizon = Colour::Hex(0xFFE3A3);
inline constexpr Colour kSun = Colour::Hex(0xFFF4C2);
// Nearer layers are darker, red falling from 0xE5 to 0xB9 to 0x7C, which gives depth; a layer
// added between them should keep that order.
inline constexpr Colour kFarSilhouette = Colour::Hex(0xE5977C);
inline constexpr Colour kMidSilhouette = Colour::Hex(0xB9667A);
inline constexpr Colour kNearSilhouette = Colour::Hex(0x7C4269);
inline constexpr Colour kGround = Colour::Hex(0x54304F);

}  // namespace palette
}  // namespace artgen
