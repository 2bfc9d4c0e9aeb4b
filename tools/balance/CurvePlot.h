// The balance report's picture: income per second (log scale, left) and owned kinds (right)
// against time since the first start (log scale, one minute to two weeks), drawn with cairo
// as the art generators draw.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

struct PlotSeries {
    enum class Axis { Income, Kinds };
    Axis axis = Axis::Income;
    // (seconds, value), rising in time; a value that is not a number breaks the line.
    std::vector<std::pair<double, double>> points;
    double r = 0, g = 0, b = 0, alpha = 1;
    double width = 1.5;
    bool dashed = false;
    bool steps = false;  // held until the next point, as owned kinds are
    bool dots = false;
    std::string label;  // empty: not in the legend
};

struct PlotMark {
    double seconds = 0;
    std::string label;
};

bool WriteCurvePlot(const std::filesystem::path& png, const std::string& title,
                    const std::vector<PlotSeries>& series, const std::vector<PlotMark>& marks,
                    std::string* error);
