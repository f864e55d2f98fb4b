/*
 * Builds a small borderless window kept above other windows, with a heading, a larger progress
 * label, a result label and a small default close button at the top right, then binds them.
 */
#include "programming_window.h"

#include <QLabel>
#include <QPushButton>

#include "form_parts.h"
#include "game_look.h"

namespace kremnedol {

ProgrammingWindow::ProgrammingWindow(ProgrammingModel& model,
                                     const std::filesystem::path& programDir)
    : GameDialog(model, programDir, {"programming.jpg", {380, 176}, Frame::Borderless}) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
}

void ProgrammingWindow::buildControls() {
    lookLikeHeading(*addLabel(*this, {}, {24, 20, 300, 26}, "lbwr"), 13);
    QLabel* dots = addLabel(*this, {}, {24, 62, 332, 24}, "lbprogress");
    lookLikeValue(*dots, 14);
    lookLikeValue(*addLabel(*this, {}, {24, 104, 332, 26}, "lbres"), 12);
    QPushButton* close = addButton(*this, "sbexit", {}, {342, 10, 28, 26});
    close->setToolTip("Close — закрыть окно (Esc)");
    close->setDefault(true);
    bindModel();
}

}  // namespace kremnedol
