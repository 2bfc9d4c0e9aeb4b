// Interface pieces: the plain white tile, panels, buttons and the round shadow.
#pragma once

#include <cairo.h>

#include "AtlasIndex.h"
#include "Palette.h"

namespace artgen {

// Size and nine-slice border of the glossy buttons.
inline constexpr int kButtonWidth = 220;
inline constexpr int kButtonHeight = 100;
inline constexpr Border kButtonBorder{40, 44, 40, 46};

inline constexpr int kPanelSize = 128;
inline constexpr Border kPanelBorder{44, 44, 44, 44};

void DrawWhite(cairo_t* cr, double w, double h);
// A white rounded panel, meant to be tinted and nine-sliced.
void DrawRoundPanel(cairo_t* cr, double w, double h);
void DrawButton(cairo_t* cr, double w, double h, const Ramp& ramp);
void DrawCloseButton(cairo_t* cr, double w, double h);
// A soft dark disc to lay under icons and pieces.
void DrawRoundShadow(cairo_t* cr, double w, double h);

}  // namespace artgen
