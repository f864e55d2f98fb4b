/*
 * Builds the terminal window. A style sheet gives it a black text-mode look, with a row of five
 * area buttons, a read-only console, a transfer label and bar, and a wide button at the bottom.
 * Beyond the default bindings, the console's colours follow the model's text colour and its
 * checked state. On every update of the window's own view, the window's height is set from
 * model_.height(), which shows or cuts off the lower rows.
 */
#include "bbs_window.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "form_parts.h"

namespace kremnedol {

namespace {

constexpr int kWidth = 520;
constexpr int kConsoleTop = 40;

// Grey keys with a blue face, in the terminal's font: the board's own menu bar.
constexpr const char* kTerminalLook = R"(
QDialog { background: #000000; }
QPushButton {
    font: bold 9pt "DejaVu Sans Mono";
    color: #ffffff;
    background: #0000a8;
    border: 1px solid #5555ff;
    border-radius: 0px;
    padding: 2px;
}
QPushButton:hover { background: #0000d0; }
QPushButton:focus { border-color: #ffffff; }
QPushButton:disabled { color: #5555ff; background: #000060; }
QPlainTextEdit {
    font: 11pt "DejaVu Sans Mono";
    border: 1px solid #555555;
    border-radius: 0px;
}
QLabel { font: 9pt "DejaVu Sans Mono"; color: #55ffff; }
QProgressBar {
    border: 1px solid #555555;
    border-radius: 0px;
    background: #000000;
    color: #ffffff;
    font: 9pt "DejaVu Sans Mono";
}
QProgressBar::chunk { background: #00aaaa; }
)";

// The board paints its text in its own colour, on black once connected.
ModelBinder::Sync terminalColours(QPlainTextEdit& console) {
    // The console's style sheet is replaced whole on each update. Its colour and background take
    // precedence over the dialog's QPlainTextEdit rule, while that rule's font and border still
    // apply.
    return [&console](const ControlView& view) {
        // A missing colour reads as 0, which QColor takes as black.
        const QColor text(static_cast<QRgb>(view.textColour.value_or(0)));
        // Checked gives a black ground; otherwise the ground is white.
        const QColor ground = view.checked ? Qt::black : Qt::white;
        console.setStyleSheet(QString("QPlainTextEdit { color: %1; background: %2; }")
                                  .arg(text.name(), ground.name()));
    };
}

}  // namespace

BbsWindow::BbsWindow(BbsModel& model, const std::filesystem::path& programDir)
    : GameDialog(model, programDir, {"bbs.jpg", {kWidth, BbsModel::kHeight}, Frame::Captioned}),
      model_(model) {}

void BbsWindow::buildControls() {
    setStyleSheet(kTerminalLook);
    const char* buttons[] = {"sbfiles", "sbmes", "sbzabr", "sbzal", "sbdisc"};
    // Buttons 98 wide and 102 apart start at 8, 110, 212, 314 and 416; the last ends at 514, 6
    // short of the 520 width.
    for (int i = 0; i < 5; ++i) addButton(*this, buttons[i], {}, {8 + 102 * i, 8, 98, 26});
    // Enter opens the file area, the first step once connected.
    findChild<QPushButton*>("sbfiles")->setDefault(true);

    auto* console = new QPlainTextEdit(this);
    console->setObjectName("Memo1");
    // The console runs from y 40 to 6 above the starting height, so the label, bar and button
    // below it lie out of view until the window grows.
    console->setGeometry(8, kConsoleTop, kWidth - 16, BbsModel::kHeight - kConsoleTop - 6);
    // Read-only, with no text interaction and a zero-width cursor, the console shows text but
    // gives no caret or selection.
    console->setReadOnly(true);
    console->setTextInteractionFlags(Qt::NoTextInteraction);
    console->setCursorWidth(0);

    addLabel(*this, {}, {8, 200, 140, 18}, "Label1");
    auto* bar = new QProgressBar(this);
    bar->setObjectName("pb1");
    bar->setGeometry(150, 200, kWidth - 158, 18);
    bar->setRange(0, BbsModel::kFullTransfer);
    addButton(*this, "binc", {}, {8, 232, kWidth - 16, 28});

    ModelBinder& binder = bindModel();
    binder.alsoShow("Memo1", terminalColours(*console));
    binder.alsoShow(windowName(),
                    [this](const ControlView&) { setFixedSize(kWidth, model_.height()); });
    // The console holds the focus from the start.
    console->setFocus();
}

}  // namespace kremnedol
