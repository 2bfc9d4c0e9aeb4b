// Soft light and smoke: a blur for drawings (three box passes, close to a Gaussian), which
// cairo itself does not offer.
#pragma once

#include <cairo.h>

#include <functional>

namespace artgen {

// Blurs an ARGB32 image surface in place; `radius` is about two standard deviations, in
// pixels. Outside the surface counts as transparent, so a drawing fades towards its edges.
void BlurSurface(cairo_surface_t* surface, double radius);

// Draws `draw` (with cr's current transformation) into a scratch surface as large as cr's
// target, blurs it and paints it onto cr with the given opacity.
void PaintBlurred(cairo_t* cr, double radius, const std::function<void(cairo_t*)>& draw,
                  double alpha = 1.0);

// Fades whatever cr's target holds to nothing towards its edges: fully clear within
// `clear` pixels of an edge, untouched beyond `clear + fade`. Keeps soft glows inside the
// sprite's transparent margin.
void FadeOutEdges(cairo_t* cr, double clear, double fade);

}  // namespace artgen
