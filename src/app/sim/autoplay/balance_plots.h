#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kremnedol::sim {

// The balance report's plots, as the module that draws them with Qt Charts reads them.
inline constexpr int kPlotWidth = 800;
inline constexpr int kPlotHeight = 480;

// The spread of one value across games on one game day.
struct BandPoint {
    int day = 0;
    double low = 0;  // 10th percentile
    double median = 0;
    double high = 0;  // 90th percentile
};

struct BandPlot {
    std::string title;
    std::vector<BandPoint> points;
    std::filesystem::path file;
};

struct Bar {
    std::string label;
    int count = 0;
};

struct BarPlot {
    std::string title;
    std::vector<Bar> bars;
    std::filesystem::path file;
    bool sideways = false;  // bars from the left, for labels too long to stand under them
};

struct BalancePlots {
    std::vector<BandPlot> bands;
    std::vector<BarPlot> bars;
};

// Draws the plots as PNG files and returns the files written; none when the module that draws
// them cannot be loaded, so that the runner keeps Qt out of its start-up and needs no display.
std::optional<std::vector<std::filesystem::path>> drawBalancePlots(const BalancePlots& plots);

}  // namespace kremnedol::sim
