#include "virus_attack_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "form_parts.h"
#include "window_parts.h"

namespace kremnedol {

VirusAttackWindow::VirusAttackWindow(VirusAttackModel& model,
                                     const std::filesystem::path& programDir)
    : GameDialog(model, programDir, {"viruses.jpg", {460, 230}, Frame::Captioned}), model_(model) {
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
    QLabel* result = addSunkenText(*this, "stres", {20, 140, 420, 66});
    result->setWordWrap(true);
    bindModel();
}

// Escape does not chase the viruses away.
void VirusAttackWindow::reject() {
    if (model_.result()) GameDialog::reject();
}

void VirusAttackWindow::closeEvent(QCloseEvent* event) {
    if (model_.result()) {
        GameDialog::closeEvent(event);
    } else {
        event->ignore();
    }
}

}  // namespace kremnedol
