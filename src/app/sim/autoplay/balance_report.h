#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sim/autoplay/balance_plots.h"
#include "sim/autoplay/game_record.h"

namespace kremnedol::sim {

using PlotDrawer =
    std::function<std::optional<std::vector<std::filesystem::path>>(const BalancePlots&)>;

// Writes outDir/balance-<policy>.md with the figures of the games and the plots beside it as
// <policy>-experience.png, -money.png, -days-to-win.png and -losses.png; returns the files
// written, the Markdown first. Without the plots the Markdown says they are missing. Throws
// std::runtime_error when the Markdown cannot be written.
std::vector<std::filesystem::path> writeBalanceReport(const std::vector<GameRecord>& games,
                                                      const std::string& policy,
                                                      const std::filesystem::path& outDir,
                                                      const PlotDrawer& draw = drawBalancePlots);

}  // namespace kremnedol::sim
