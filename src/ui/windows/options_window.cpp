/*
 * Lays out the options window with a heading, three check boxes, two volume sliders each under its
 * label, and two buttons, then calls bindModel and adds no syncs of its own.
 */
#include "options_window.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include "form_parts.h"
#include "game_look.h"
#include "window_parts.h"

namespace kremnedol {

namespace {

// The label sits at top and the slider 22 px below it, so each volume takes about 44 px; the
// callers space them 52 px apart, at 132 and 184.
void addVolume(QWidget& window, const char* label, const char* slider, int top) {
    addLabel(window, {}, {34, top, 300, 20}, label);
    auto* volume = new QSlider(Qt::Horizontal, &window);
    volume->setObjectName(slider);
    // The range runs from 0 to kFullVolume; Page Up, Page Down or a click on the groove moves 10
    // steps.
    volume->setRange(0, kFullVolume);
    volume->setPageStep(10);
    volume->setGeometry(34, top + 22, 220, 22);
}

}  // namespace

OptionsWindow::OptionsWindow(OptionsWindowModel& model, const std::filesystem::path& programDir)
    : GameDialog(model, programDir, {"options.jpg", {380, 330}, Frame::Borderless}) {}

// The gear sits top right and the switches bottom right in the picture; the controls keep left.
void OptionsWindow::buildControls() {
    lookLikeHeading(*addLabel(*this, {}, {28, 24, 240, 28}, "StaticText1"), 14);
    addCheckBox(*this, "c1", {34, 70, 300, 24});
    addCheckBox(*this, "c2", {34, 98, 300, 24});
    addVolume(*this, "lbmusic", "tbmusic", 132);
    addVolume(*this, "lbsound", "tbsound", 184);
    addCheckBox(*this, "c3", {34, 238, 300, 24});
    addButton(*this, "SpeedButton2", {}, {28, 278, 90, 30})->setDefault(true);
    addButton(*this, "SpeedButton3", {}, {128, 278, 90, 30});
    bindModel();
}

}  // namespace kremnedol
