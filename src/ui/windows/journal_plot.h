#pragma once

#include <vector>

#include "journal_model.h"

class QWidget;

namespace kremnedol {

// One of the journal's plots: a line over the game days, drawn in the game's colours.
class JournalPlot {
public:
    JournalPlot(QWidget& parent, const char* name);

    QWidget& widget();
    // Draws the points anew unless they are the ones already drawn.
    void draw(const std::vector<PlotPoint>& points, const std::string& title);

private:
    class Chart;
    Chart* chart_;
    QWidget* view_;
    std::vector<PlotPoint> drawn_;
    bool everDrawn_ = false;
};

}  // namespace kremnedol
