/*
 * Draws one 1200 by 720 picture with cairo and saves it as a PNG. WriteCurvePlot first scans the
 * income series to choose the decades of the left axis and keeps them in a Frame; grid, marks and
 * curves then turn seconds and values into pixels through that same Frame, so they line up. Paint
 * goes on from back to front: grid, marks, series, legend, title. The helpers share one cairo
 * context and leave its colour and line width changed, so the order of the calls matters.
 */
#include "CurvePlot.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kWidth = 1200, kHeight = 720;
constexpr double kLeft = 96, kRight = 70, kTop = 60, kBottom = 96;
// Both ends are in seconds. kFrom has to stay above zero because X takes its logarithm.
constexpr double kFrom = 60, kTo = 14 * 86400.0;
constexpr double kMostKinds = 15;

// Maps data to pixels inside the margins: x runs from 96 to 1130, y from 60 to 624. The two income
// limits are exponents of ten and must differ, since Y divides by their distance.
struct Frame {
    double incomeLow = 0, incomeHigh = 1;  // decades
    double X(double seconds) const {
        // Clamping pins times outside the range to an edge and keeps zero away from the logarithm.
        // One hour lies at log10(60) / log10(20160) = 0.413 of the 1034 pixels, so x is about 523.
        const double t = std::clamp(seconds, kFrom, kTo);
        return kLeft + (std::log10(t) - std::log10(kFrom)) / (std::log10(kTo) - std::log10(kFrom)) *
                           (kWidth - kLeft - kRight);
    }
    double Y(PlotSeries::Axis axis, double v) const {
        const double h = kHeight - kTop - kBottom;
        // Pixel y grows downwards, so heights are taken off the bottom edge: 0 kinds sits at 624
        // and 15 at 60.
        if (axis == PlotSeries::Axis::Kinds) return kHeight - kBottom - v / kMostKinds * h;
        // The floor keeps the logarithm finite for an income of zero.
        const double d = std::log10(std::max(v, 1e-9));
        return kHeight - kBottom - (d - incomeLow) / (incomeHigh - incomeLow) * h;
    }
};

// Amount text for an axis label: 1, 1K, 1M, ... as the game's first units read.
std::string Decade(int d) {
    static const char* units[] = {"",   "K",  "M",  "B",  "T",  "aa", "ab", "ac",
                                  "ad", "ae", "af", "ag", "ah", "ai", "aj"};
    // Negative exponents leave first, because the division below rounds towards zero and -3 would
    // give the index -1.
    if (d < 0) return "1e" + std::to_string(d);
    const int unit = d / 3;
    // For d = 4 the unit is 1 and the remainder 1, which reads "10K". The table reaches d = 44; 45
    // falls back to "1e45".
    std::string digits = d % 3 == 0 ? "1" : d % 3 == 1 ? "10" : "100";
    if (unit >= static_cast<int>(std::size(units))) return "1e" + std::to_string(d);
    return digits + units[unit];
}

void Text(cairo_t* cr, double x, double y, const std::string& s, double size, double alignX,
          bool bold = false) {
    cairo_select_font_face(cr, "Noto Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    // alignX is the share of the width that lies left of x: 0 starts there, 0.5 centres, 1 ends
    // there. Taking off the bearing aligns the visible ink, not the pen position; y is the
    // baseline.
    cairo_move_to(cr, x - e.width * alignX - e.x_bearing, y);
    cairo_show_text(cr, s.c_str());
}

void Grid(cairo_t* cr, const Frame& f) {
    const double bottom = kHeight - kBottom, right = kWidth - kRight;
    cairo_set_line_width(cr, 1);
    const std::pair<double, const char*> times[] = {
        {60, "1 min"},         {180, "3 min"},        {600, "10 min"},        {1800, "30 min"},
        {3600, "1 h"},         {3 * 3600, "3 h"},     {8 * 3600, "8 h"},      {86400, "1 day"},
        {3 * 86400, "3 days"}, {7 * 86400, "1 week"}, {14 * 86400, "2 weeks"}};
    for (auto [t, name] : times) {
        cairo_set_source_rgb(cr, 0.88, 0.88, 0.88);
        cairo_move_to(cr, f.X(t), kTop);
        cairo_line_to(cr, f.X(t), bottom);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.25, 0.25, 0.25);
        Text(cr, f.X(t), bottom + 20, name, 13, 0.5);
    }
    // WriteCurvePlot rounds both limits to multiples of three, so the casts lose nothing and the
    // first and last decades both get a line.
    for (int d = static_cast<int>(f.incomeLow); d <= static_cast<int>(f.incomeHigh); ++d) {
        const double y = f.Y(PlotSeries::Axis::Income, std::pow(10.0, d));
        if (d % 3 == 0) {
            cairo_set_source_rgb(cr, 0.88, 0.88, 0.88);
            cairo_move_to(cr, kLeft, y);
            cairo_line_to(cr, right, y);
            cairo_stroke(cr);
            cairo_set_source_rgb(cr, 0.1, 0.3, 0.7);
            Text(cr, kLeft - 8, y + 4, Decade(d), 13, 1);
        }
    }
    cairo_set_source_rgb(cr, 0.8, 0.4, 0.0);
    for (int k = 0; k <= 15; k += 3)
        Text(cr, right + 10, f.Y(PlotSeries::Axis::Kinds, k) + 4, std::to_string(k), 13, 0);
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
    cairo_rectangle(cr, kLeft, kTop, right - kLeft, bottom - kTop);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.1, 0.3, 0.7);
    cairo_save(cr);
    // The origin moves before the rotation, so the text turns about its own middle at (0, 0). The
    // restore brings back the unrotated page for what follows.
    cairo_translate(cr, 24, kTop + (bottom - kTop) / 2);
    cairo_rotate(cr, -M_PI / 2);
    Text(cr, 0, 0, "line income per second (cash)", 14, 0.5);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.8, 0.4, 0.0);
    cairo_save(cr);
    cairo_translate(cr, kWidth - 22, kTop + (bottom - kTop) / 2);
    cairo_rotate(cr, M_PI / 2);
    Text(cr, 0, 0, "vehicle kinds owned", 14, 0.5);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.25, 0.25, 0.25);
    Text(cr, kLeft + (right - kLeft) / 2, kHeight - 36,
         "time since the first start (log scale; from 8 h on, 8 h of play a day)", 14, 0.5);
}

void Draw(cairo_t* cr, const Frame& f, const PlotSeries& s) {
    if (s.points.empty()) return;
    cairo_set_source_rgba(cr, s.r, s.g, s.b, s.alpha);
    cairo_set_line_width(cr, s.width);
    const double dash[] = {7, 5};
    // A dash count of 0 means a solid line.
    cairo_set_dash(cr, dash, s.dashed ? 2 : 0, 0);
    if (s.dots) {
        for (auto [t, v] : s.points) {
            cairo_arc(cr, f.X(t), f.Y(s.axis, v), 4.5, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
    // Dots alone are finished here; dots with steps also get the line that joins them.
    if (s.dots && !s.steps) return;
    // Points before the first minute sit on the left edge; a value that is not a number
    // breaks the line (the player away).
    double lastY = 0;
    // While start is set, the next usable point opens a new sub-path instead of joining the last
    // one.
    bool start = true;
    for (std::size_t i = 0; i < s.points.size(); ++i) {
        if (std::isnan(s.points[i].second)) {
            start = true;
            continue;
        }
        const double x = f.X(s.points[i].first), y = f.Y(s.axis, s.points[i].second);
        // A step runs across at the old height and then goes straight to the new one: from (60, 1)
        // to (180, 2) it passes through (180, 1).
        if (start)
            cairo_move_to(cr, x, y), start = false;
        else if (s.steps)
            cairo_line_to(cr, x, lastY);
        cairo_line_to(cr, x, y);
        lastY = y;
    }
    // One stroke takes in all the sub-paths, so a translucent line does not darken where it
    // crosses itself.
    cairo_stroke(cr);
    cairo_set_dash(cr, dash, 0, 0);
}

void Legend(cairo_t* cr, const std::vector<PlotSeries>& series) {
    double y = kTop + 22;
    for (const PlotSeries& s : series) {
        if (s.label.empty()) continue;
        // Alpha is left out and the width is at least 2, so a faint or thin series can still be
        // told apart in the legend.
        cairo_set_source_rgba(cr, s.r, s.g, s.b, 1);
        cairo_set_line_width(cr, std::max(2.0, s.width));
        const double dash[] = {7, 5};
        cairo_set_dash(cr, dash, s.dashed ? 2 : 0, 0);
        if (s.dots) {
            cairo_arc(cr, kLeft + 28, y - 4, 4.5, 0, 2 * M_PI);
            cairo_fill(cr);
        } else {
            cairo_move_to(cr, kLeft + 14, y - 4);
            cairo_line_to(cr, kLeft + 42, y - 4);
            cairo_stroke(cr);
        }
        cairo_set_dash(cr, dash, 0, 0);
        cairo_set_source_rgb(cr, 0.15, 0.15, 0.15);
        Text(cr, kLeft + 50, y, s.label, 13, 0);
        y += 20;
    }
}

}  // namespace

bool WriteCurvePlot(const std::filesystem::path& png, const std::string& title,
                    const std::vector<PlotSeries>& series, const std::vector<PlotMark>& marks,
                    std::string* error) {
    Frame f;
    double low = 1e300, high = 0;
    for (const PlotSeries& s : series)
        if (s.axis == PlotSeries::Axis::Income)
            for (auto [t, v] : s.points)
                if (v > 0) low = std::min(low, v), high = std::max(high, v);
    // With no positive income there is nothing to scale by, so the axis falls back to 1 to 1000.
    if (high <= 0) low = 1, high = 1000;
    // Limits widen to whole groups of three decades: incomes from 250 to 40000 give 0 and 6. If
    // all incomes are exactly 1000, both would be 3, so the next line forces a span of at least
    // three.
    f.incomeLow = std::floor(std::log10(low) / 3) * 3;
    f.incomeHigh = std::max(f.incomeLow + 3, std::ceil(std::log10(high) / 3) * 3);

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    Grid(cr, f);
    for (const PlotMark& m : marks) {
        cairo_set_source_rgb(cr, 0.45, 0.45, 0.45);
        cairo_set_line_width(cr, 1.2);
        const double dash[] = {3, 3};
        cairo_set_dash(cr, dash, 2, 0);
        cairo_move_to(cr, f.X(m.seconds), kTop);
        cairo_line_to(cr, f.X(m.seconds), kHeight - kBottom);
        cairo_stroke(cr);
        cairo_set_dash(cr, dash, 0, 0);
        Text(cr, f.X(m.seconds) - 4, kTop + 14, m.label, 12, 1);
    }
    for (const PlotSeries& s : series)
        Draw(cr, f, s);
    Legend(cr, series);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    Text(cr, kWidth / 2.0, 34, title, 18, 0.5, true);
    cairo_destroy(cr);
    // A surface that could not be created also shows up here, since cairo then hands out an error
    // surface that refuses to be written.
    const bool ok = cairo_surface_write_to_png(surface, png.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!ok && error) *error = "cannot write " + png.string();
    return ok;
}
