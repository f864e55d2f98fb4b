/*
 * Builds the laboratory dialog: a FrameStrip showing copy_anim.png in kFrames frames, two
 * label-and-bar pairs, a report group with two lines, and start, stop and close buttons. All are
 * bound to the model by object name. The animation alone gets an extra sync, which shows the frame
 * given by the control's position.
 */
#include "laboratory_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "form_parts.h"
#include "game_look.h"
#include "pictures.h"
#include "sprites.h"
#include "window_parts.h"

namespace kremnedol {

namespace {

QProgressBar* addPhaseBar(QWidget& parent, const char* name, const QRect& geometry) {
    auto* bar = new QProgressBar(&parent);
    bar->setObjectName(name);
    bar->setGeometry(geometry);
    // Both bars run from 0 to kFullBar, so a value of kFullBar fills a bar.
    bar->setRange(0, LaboratoryModel::kFullBar);
    bar->setTextVisible(false);
    return bar;
}

}  // namespace

LaboratoryWindow::LaboratoryWindow(LaboratoryModel& model, const std::filesystem::path& programDir)
    : GameDialog(model, programDir, {"lab.jpg", {470, 290}, Frame::Captioned}) {}

void LaboratoryWindow::buildControls() {
    auto* animation = new FrameStrip(*this, loadPicture(programDir(), "copy_anim.png"),
                                     LaboratoryModel::kFrames, {22, 24, 176, 88}, "Animate1");
    lookLikeValue(*addLabel(*this, {}, {218, 22, 230, 18}, "lb1"));
    addPhaseBar(*this, "pb1", {218, 44, 230, 16});
    lookLikeValue(*addLabel(*this, {}, {218, 74, 230, 18}, "lb2"));
    addPhaseBar(*this, "pb2", {218, 96, 230, 16});

    // The picture's discs fill the room right of the report.
    QGroupBox* report = addGroup(*this, {}, {22, 130, 308, 80});
    report->setObjectName("rep");
    lookLikeValue(*addLabel(*report, {}, {12, 24, 288, 20}, "lbrep"), 10);
    lookLikeValue(*addLabel(*report, {}, {12, 48, 288, 20}, "lbrep1"), 10);

    addButton(*this, "sbstart", {}, {22, 234, 130, 34});
    addButton(*this, "sbstop", {}, {170, 234, 130, 34});
    addButton(*this, "SpeedButton1", {}, {318, 234, 130, 34})->setDefault(true);
    // FrameStrip shows frame 1 for a position of 0 or below, and skips the repaint when the frame
    // is unchanged.
    bindModel().showWith(
        "Animate1", [animation](const ControlView& view) { animation->setFrame(view.position); });
}

}  // namespace kremnedol
