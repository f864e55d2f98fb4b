/*
 * Builds the completion window: two rounded outline frames just inside the borderless window's
 * edge, and a central panel with a centred heading, a transparent story box without scroll bars
 * and two buttons. bindModel then ties them to the model.
 */
#include "completion_window.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "form_parts.h"
#include "game_look.h"
#include "window_parts.h"

namespace kremnedol {

namespace {

// The frame ignores the mouse so that clicks reach the controls beneath it; only its border and
// corner radius are styled.
void addFrame(QWidget& parent, const char* name, const QRect& geometry, const char* border) {
    auto* frame = new QFrame(&parent);
    frame->setObjectName(name);
    frame->setGeometry(geometry);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->setStyleSheet(QString("QFrame { border: %1; border-radius: 6px; }").arg(border));
}

}  // namespace

CompletionWindow::CompletionWindow(CompletionModel& model, const std::filesystem::path& programDir)
    : GameDialog(model, programDir, {"complete.jpg", {520, 400}, Frame::Borderless}) {}

// The panel keeps right of the floppy in the lower left of the picture.
void CompletionWindow::buildControls() {
    // Insets of 5 (5+510+5 = 520, 5+390+5 = 400) and 11 (11+498+11 = 520) leave a 4-pixel gap
    // between the two borders.
    addFrame(*this, "Shape1", {5, 5, 510, 390}, "2px solid #ffb23c");
    addFrame(*this, "Shape2", {11, 11, 498, 378}, "1px solid #58c8d8");

    QFrame* panel = addPanel(*this, {124, 40, 340, 308});
    panel->setObjectName("p1");
    QLabel* reached = addLabel(*panel, {}, {0, 14, 340, 26}, "Label1");
    reached->setAlignment(Qt::AlignCenter);
    lookLikeHeading(*reached, 12);

    QTextEdit* story = addMemo(*panel, "Memo1");
    story->setGeometry(12, 48, 316, 150);
    story->setStyleSheet("QTextEdit { background: transparent; border: none; }");
    story->setFrameShape(QFrame::NoFrame);
    // With both scroll bars off and an arrow cursor, the story reads as printed text; anything
    // past its 150-pixel height cannot be scrolled to with a bar.
    story->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    story->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    story->viewport()->setCursor(Qt::ArrowCursor);
    story->setFont(QFont("DejaVu Sans", 10));

    addButton(*panel, "SpeedButton1", {}, {50, 212, 240, 32});
    // The lower button is the default, so Enter presses it.
    addButton(*panel, "SpeedButton2", {}, {50, 256, 240, 32})->setDefault(true);
    bindModel();
}

}  // namespace kremnedol
