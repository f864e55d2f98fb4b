/*
 * Builds the pause window: a large centred title with a pale glow, a sunken line of text and one
 * default button, all bound by bindModel. The GameDialog options name the background picture
 * "Image1".
 */
#include "pause_window.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPushButton>

#include "form_parts.h"
#include "window_parts.h"

namespace kremnedol {

PauseWindow::PauseWindow(PauseWindowModel& model, const std::filesystem::path& programDir)
    : GameDialog(model, programDir, {"pause.jpg", {360, 220}, Frame::Borderless, "Image1"}) {}

void PauseWindow::buildControls() {
    QLabel* title = addLabel(*this, {}, {0, 58, 360, 56}, "Label1");
    title->setAlignment(Qt::AlignCenter);
    QFont big("DejaVu Sans", 30, QFont::Black);
    title->setFont(big);
    // Dark red alone would sink into the navy picture; a pale glow lifts it off.
    auto* glow = new QGraphicsDropShadowEffect(title);
    // With zero offset the drop shadow becomes an even halo all round; setGraphicsEffect hands the
    // effect to the title.
    glow->setOffset(0, 0);
    glow->setBlurRadius(18);
    glow->setColor(QColor(255, 214, 200, 230));
    title->setGraphicsEffect(glow);
    addSunkenText(*this, "st", {40, 124, 280, 26});
    addButton(*this, "SpeedButton1", {}, {130, 168, 100, 30})->setDefault(true);
    bindModel();
}

}  // namespace kremnedol
