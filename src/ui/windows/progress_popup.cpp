#include "progress_popup.h"

#include <QProgressBar>

#include "window_parts.h"

namespace kremnedol {

ProgressPopup::ProgressPopup(ProgressPopupModel& model, const std::filesystem::path& programDir)
    : GameDialog(model, programDir, {"progress.jpg", {320, 90}, Frame::Captioned}) {
    // A caption, but no buttons on it: the popup goes away by itself.
    setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
}

void ProgressPopup::buildControls() {
    addSunkenText(*this, "st1", {16, 16, 280, 24});
    auto* bar = new QProgressBar(this);
    bar->setObjectName("pb");
    bar->setRange(0, ProgressPopupModel::kMaximum);
    bar->setTextVisible(false);
    bar->setGeometry(16, 54, 288, 14);
    bindModel();
}

}  // namespace kremnedol
