// What a vehicle becomes on the line: three thirds of its drawing with torn edges where the
// press cut it, and small crumpled lumps in its paint.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "Paint.h"
#include "Surface.h"
#include "VehicleParts.h"
#include "Vehicles.h"

namespace artgen {

namespace {

constexpr double kPi = std::numbers::pi;

// A small deterministic random source, so every run tears the same edges.
class Scatter {
  public:
    explicit Scatter(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    double Next() {  // uniform in [0, 1)
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
    }

  private:
    std::uint32_t state_;
};

struct Point {
    double x, y;
};

// The torn line of one cut, from above the sprite to below it: short zigzag steps around x.
std::vector<Point> TornLine(double x, double height, std::uint32_t seed) {
    Scatter rnd(seed);
    std::vector<Point> line;
    double side = rnd.Next() < 0.5 ? -1.0 : 1.0;
    for (double y = -3; y < height + 3; y += 3.5 + rnd.Next() * 3.5) {
        line.push_back({x + side * kTornAmplitude * (0.35 + 0.65 * rnd.Next()), y});
        side = -side;
    }
    line.push_back({x, height + 3});
    return line;
}

void AddLine(cairo_t* cr, const std::vector<Point>& line, double dx, bool reversed) {
    if (!reversed) {
        for (const Point& p : line)
            cairo_line_to(cr, p.x + dx, p.y);
    } else {
        for (auto it = line.rbegin(); it != line.rend(); ++it)
            cairo_line_to(cr, it->x + dx, it->y);
    }
}

void StrokeLine(cairo_t* cr, const std::vector<Point>& line, double dx) {
    cairo_new_path(cr);
    for (const Point& p : line)
        cairo_line_to(cr, p.x + dx, p.y);
}

Surface RenderWhole(const VehicleKind& kind) {
    Surface whole = MakeSurface(kind.width, kind.height);
    Context c = MakeContext(whole.get());
    kind.draw(c.get(), kind.width, kind.height);
    return whole;
}

}  // namespace

ThirdWidths CutWidths(int width) {
    const int side = static_cast<int>(std::lround(width / 3.0));
    return {side, width - 2 * side, side};
}

DrawFunction DrawVehicleThird(const VehicleKind& kind, int third) {
    if (third < 0 || third > 2)
        throw std::invalid_argument("a vehicle has thirds 0, 1 and 2, not " +
                                    std::to_string(third));
    return [kind, third](cairo_t* cr, double /*w*/, double /*h*/) {
        const ThirdWidths widths = CutWidths(kind.width);
        const double cuts[2] = {static_cast<double>(widths.left),
                                static_cast<double>(widths.left + widths.middle)};
        const double x0 = third == 0 ? 0.0 : cuts[third - 1];
        const double H = kind.height;
        const std::uint32_t seed = static_cast<std::uint32_t>(kind.number) * 31u;
        const std::vector<Point> lines[2] = {TornLine(cuts[0], H, seed + 1),
                                             TornLine(cuts[1], H, seed + 2)};
        // Each side of a cut keeps clear of the cut by the torn margin plus the wander.
        const double gap = kTornMargin + kTornAmplitude;
        const bool hasLeft = third > 0, hasRight = third < 2;

        Surface whole = RenderWhole(kind);
        cairo_save(cr);
        cairo_translate(cr, -x0, 0);
        cairo_new_path(cr);
        if (hasLeft) {
            AddLine(cr, lines[third - 1], gap, false);
        } else {
            cairo_line_to(cr, -10, -3);
            cairo_line_to(cr, -10, H + 3);
        }
        if (hasRight) {
            AddLine(cr, lines[third], -gap, true);
        } else {
            cairo_line_to(cr, kind.width + 10, H + 3);
            cairo_line_to(cr, kind.width + 10, -3);
        }
        cairo_close_path(cr);
        cairo_clip(cr);
        cairo_set_source_surface(cr, whole.get(), 0, 0);
        cairo_paint(cr);

        // The torn edges: a shadow of the crumpled inside, a glint of bare metal and the ink
        // outline, all only where the vehicle has paint.
        cairo_push_group(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        for (int side = 0; side < 2; ++side) {
            if ((side == 0 && !hasLeft) || (side == 1 && !hasRight)) continue;
            const std::vector<Point>& line = lines[side == 0 ? third - 1 : third];
            const double dx = side == 0 ? gap : -gap;
            StrokeLine(cr, line, dx);
            SetColour(cr, palette::kInk.WithAlpha(0.3));
            cairo_set_line_width(cr, 11);
            cairo_stroke_preserve(cr);
            SetColour(cr, palette::kSteel.light.WithAlpha(0.9));
            cairo_set_line_width(cr, 7.2);
            cairo_stroke_preserve(cr);
            SetColour(cr, palette::kInk);
            cairo_set_line_width(cr, 2 * vehicle::kOutline);
            cairo_stroke(cr);
        }
        cairo_pop_group_to_source(cr);
        cairo_mask_surface(cr, whole.get(), 0, 0);
        cairo_restore(cr);
    };
}

DrawFunction DrawScrapPiece(const VehicleKind& kind) {
    return [kind](cairo_t* cr, double w, double h) {
        Scatter rnd(static_cast<std::uint32_t>(kind.number) * 97u + 5u);
        const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - vehicle::kOutline - 3;
        // A lumpy outline: corners at uneven distances, turned a different way per kind.
        constexpr int kCorners = 9;
        const double turn = rnd.Next() * 2 * kPi;
        std::vector<Point> corners;
        for (int i = 0; i < kCorners; ++i) {
            const double a = turn + 2 * kPi * (i + 0.3 * rnd.Next()) / kCorners;
            const double d = r * (0.78 + 0.22 * rnd.Next());
            corners.push_back({cx + d * std::cos(a), cy + d * std::sin(a) * 0.9});
        }
        const auto outline = [&] {
            cairo_new_path(cr);
            for (const Point& p : corners)
                cairo_line_to(cr, p.x, p.y);
            cairo_close_path(cr);
        };
        outline();
        vehicle::Panel(cr, kind.paint, cy - r, cy + r);
        cairo_save(cr);
        outline();
        cairo_clip(cr);
        // Folded facets: a shaded one and a bright one, meeting at a crease.
        const Point& a = corners[0];
        const Point& b = corners[4];
        const Point& c = corners[6];
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, b.x, b.y);
        cairo_line_to(cr, c.x, c.y);
        cairo_close_path(cr);
        SetColour(cr, kind.paint.dark.WithAlpha(0.85));
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, a.x, a.y);
        cairo_line_to(cr, corners[2].x, corners[2].y);
        cairo_close_path(cr);
        SetColour(cr, kind.paint.light.WithAlpha(0.75));
        cairo_fill(cr);
        // A strip of the kind's second colour and a shard of window glass.
        cairo_new_path(cr);
        cairo_move_to(cr, 0, cy + r * 0.25);
        cairo_line_to(cr, w, cy + r * 0.05);
        cairo_line_to(cr, w, cy + r * 0.42);
        cairo_line_to(cr, 0, cy + r * 0.6);
        cairo_close_path(cr);
        SetColour(cr, kind.accent.WithAlpha(0.9));
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - r * 0.55, cy - r * 0.5);
        cairo_line_to(cr, cx - r * 0.05, cy - r * 0.62);
        cairo_line_to(cr, cx - r * 0.3, cy - r * 0.12);
        cairo_close_path(cr);
        SetColour(cr, palette::kGlass);
        cairo_fill_preserve(cr);
        SetColour(cr, palette::kInk.WithAlpha(0.7));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // Creases.
        cairo_new_path(cr);
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, cx, cy);
        cairo_line_to(cr, b.x, b.y);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, c.x, c.y);
        SetColour(cr, palette::kInk.WithAlpha(0.55));
        cairo_set_line_width(cr, 1.4);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        cairo_restore(cr);
        // A bolt still stuck in it.
        cairo_new_path(cr);
        cairo_arc(cr, cx + r * 0.35, cy - r * 0.3, 2.2, 0, 2 * kPi);
        vehicle::FlatPanel(cr, palette::kSteel.light);
    };
}

}  // namespace artgen
