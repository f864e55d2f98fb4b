#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "journal_model.h"

namespace kremnedol {

// One of the journal's plots: a line over the game days, drawn in the game's colours.
class JournalPlot {
public:
    virtual ~JournalPlot() = default;
    virtual QWidget& widget() = 0;
    // Draws the points anew unless they are the ones already drawn.
    virtual void draw(const std::vector<PlotPoint>& points, const std::string& title) = 0;
};

// The plots are drawn by one of the game's modules, loaded when the journal first shows, so that
// Qt Charts costs the start-up nothing. Null when the module cannot be loaded.
std::unique_ptr<JournalPlot> makeJournalPlot(QWidget& parent, const char* name);

}  // namespace kremnedol
