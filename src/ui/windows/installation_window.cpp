/*
 * Builds the installation dialog: a heading, the list of systems, a PercentGauge named "status",
 * and install and exit buttons. All of them are then bound to the model by object name.
 */
#include "installation_window.h"

#include <QLabel>
#include <QPushButton>

#include "form_parts.h"
#include "game_look.h"
#include "percent_gauge.h"
#include "window_parts.h"

namespace kremnedol {

InstallationWindow::InstallationWindow(InstallationModel& model,
                                       const std::filesystem::path& programDir)
    : GameDialog(model, programDir, {"install.jpg", {320, 270}, Frame::Captioned}) {}

void InstallationWindow::buildControls() {
    lookLikeHeading(*addLabel(*this, "Операционки на винт", {16, 10, 280, 26}), 12);
    addListBox(*this, "list", {16, 42, 180, 132});
    auto* gauge = new PercentGauge(this);
    gauge->setObjectName("status");
    // A value of kTicks fills the gauge.
    gauge->setMaximum(InstallationModel::kTicks);
    gauge->setGeometry(16, 186, 288, 22);
    addButton(*this, "binst", {}, {206, 42, 98, 32});
    addButton(*this, "bexit", {}, {206, 224, 98, 32})->setDefault(true);
    bindModel();
}

}  // namespace kremnedol
