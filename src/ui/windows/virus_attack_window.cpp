/*
 * Builds the virus attack window: a red count line, a large default kill button and a word-wrapped
 * result field. Its flags give it a caption with no buttons and keep it above other windows.
 * changeEvent undoes any minimising.
 */
#include "virus_attack_window.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "form_parts.h"
#include "window_parts.h"

namespace kremnedol {

VirusAttackWindow::VirusAttackWindow(VirusAttackModel& model,
                                     const std::filesystem::path& programDir)
    : GameDialog(model, programDir, {"viruses.jpg", {460, 230}, Frame::Captioned}) {
    // Replaces every flag GameDialog set; CustomizeWindowHint with only WindowTitleHint keeps a
    // caption without minimise, maximise or close buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint);
}

void VirusAttackWindow::buildControls() {
    QLabel* count = addLabel(*this, {}, {20, 22, 420, 36}, "lbvir");
    count->setAlignment(Qt::AlignCenter);
    count->setFont(QFont("DejaVu Sans", 15, QFont::Bold));
    count->setStyleSheet("color: #ff5a4a;");
    QPushButton* kill = addButton(*this, "sbkill", {}, {130, 76, 200, 44});
    kill->setFont(QFont("DejaVu Sans", 13, QFont::Bold));
    kill->setDefault(true);
    QLabel* result = addSunkenText(*this, "stres", {20, 140, 420, 66});
    result->setWordWrap(true);
    bindModel();
}

void VirusAttackWindow::changeEvent(QEvent* event) {
    GameDialog::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !isMinimized()) return;
    // The restore is queued to the event loop rather than done inside the state-change handler;
    // the window then comes forward and takes focus.
    QTimer::singleShot(0, this, [this] {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        raise();
        activateWindow();
    });
}

}  // namespace kremnedol
