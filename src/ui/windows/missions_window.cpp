/*
 * Builds the missions window as a read-only terminal whose text comes from the model and whose
 * cursor blinks on a timer. The binder stores the control's joined lines in text_, and the timer
 * flips cursorOn_. Both paths end in showConsole, which rewrites the whole text with the cursor
 * appended and scrolls to the bottom. The timer runs only while the window is visible: showEvent
 * starts it and hideEvent stops it. The window-name control supplies the heading text.
 */
#include "missions_window.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include "form_parts.h"
#include "game_look.h"
#include "widget_sync.h"
#include "window_parts.h"

namespace kremnedol {

namespace {

constexpr const char* kTerminal = R"(
QPlainTextEdit {
    background: #020602;
    color: #3cff6a;
    border: 2px solid #1d3d22;
    border-radius: 3px;
    padding: 6px;
    selection-background-color: #1f7a35;
}
)";
// Half a blink period: the block shows for 530 ms, then a blank for 530 ms.
constexpr int kCursorBlinkMs = 530;

}  // namespace

MissionsWindow::MissionsWindow(MissionsModel& model, const std::filesystem::path& programDir)
    : GameDialog(model, programDir, {"missions.jpg", {600, 420}, Frame::Borderless}) {}

void MissionsWindow::buildControls() {
    QLabel* heading = addLabel(*this, {}, {24, 12, 300, 28});
    lookLikeHeading(*heading, 14);
    terminal_ = new QPlainTextEdit(this);
    terminal_->setObjectName("Memo1");
    terminal_->setGeometry(20, 48, 560, 262);
    terminal_->setReadOnly(true);
    terminal_->setFocusPolicy(Qt::NoFocus);
    terminal_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    terminal_->setStyleSheet(kTerminal);
    QFont mono("DejaVu Sans Mono", 10);
    mono.setStyleHint(QFont::TypeWriter);
    terminal_->setFont(mono);
    addSunkenText(*this, "st", {20, 322, 270, 26}, Qt::AlignLeft);
    lookLikeValue(*addLabel(*this, {}, {306, 322, 274, 26}, "Label1"), 9);
    addButton(*this, "sbadd", {}, {20, 368, 200, 34});
    addButton(*this, "sbgo", {}, {380, 368, 200, 34})->setDefault(true);
    ModelBinder& binder = bindModel();
    // The joined lines are kept in text_ so the blink timer can redraw them without asking the
    // model.
    binder.showWith("Memo1", [this](const ControlView& view) {
        text_ = joinedLines(view.items);
        showConsole();
    });
    binder.alsoShow(windowName(), [heading](const ControlView& window) {
        heading->setText(QString::fromStdString(window.text));
    });
    cursorBlink_.setInterval(kCursorBlinkMs);
    connect(&cursorBlink_, &QTimer::timeout, this, [this] {
        cursorOn_ = !cursorOn_;
        showConsole();
    });
}

// The console always shows its newest line, with the cursor after it.
void MissionsWindow::showConsole() {
    const QString cursor = cursorOn_ ? QStringLiteral("█") : QStringLiteral(" ");
    terminal_->setPlainText(text_ + cursor);
    // Once the text is replaced, the bar goes to its maximum so the last line and the cursor stay
    // in view.
    terminal_->verticalScrollBar()->setValue(terminal_->verticalScrollBar()->maximum());
}

void MissionsWindow::showEvent(QShowEvent* event) {
    GameDialog::showEvent(event);
    // Started after the base show, so it ticks only while the window is visible; hideEvent stops
    // it before the base hide runs.
    cursorBlink_.start();
}

void MissionsWindow::hideEvent(QHideEvent* event) {
    cursorBlink_.stop();
    GameDialog::hideEvent(event);
}

}  // namespace kremnedol
