#pragma once

#include <string>
#include <vector>

#include "game.h"
#include "model/window_model.h"

namespace kremnedol {

// One point of a plot: a game day and the value on it.
struct PlotPoint {
    Date day = 0;
    int value = 0;
    bool operator==(const PlotPoint&) const = default;
};

// TJournal, "Журнал": what happened in this game, newest first, and how money, experience and
// mood went day by day. It only reads the game, so the clock runs on while it is open.
class JournalModel : public WindowModel {
public:
    // A plot: its control name, its title and the day's value it follows.
    struct Plot {
        const char* name;
        const char* title;
        int DaySample::*value;
        const char* unitBefore;
        const char* unitAfter;
    };
    static const Plot kPlots[3];

    explicit JournalModel(Game& game);

    std::string caption() const override { return "Журнал"; }

    std::vector<std::string> eventLines() const;
    std::vector<PlotPoint> plot(const std::string& name) const;

private:
    std::string note() const;
    std::string summary(const Plot& plot) const;

    Game& game_;
};

}  // namespace kremnedol
