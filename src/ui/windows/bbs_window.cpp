#include "bbs_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>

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

ModelBinder::Sync terminalLines(QPlainTextEdit& console) {
    return [&console](const ControlView& view) {
        const QColor text(static_cast<QRgb>(view.textColour.value_or(0)));
        const QColor ground = view.checked ? Qt::black : Qt::white;
        console.setStyleSheet(QString("QPlainTextEdit { color: %1; background: %2; }")
                                  .arg(text.name(), ground.name()));
        QStringList lines;
        for (const std::string& line : view.items) lines << QString::fromStdString(line);
        const QString all = lines.join(u'\n');
        if (console.toPlainText() == all) return;
        console.setPlainText(all);
        console.verticalScrollBar()->setValue(console.verticalScrollBar()->maximum());
    };
}

}  // namespace

BbsWindow::BbsWindow(BbsModel& model, const std::filesystem::path& programDir)
    : GameDialog(model, programDir, {"bbs.jpg", {kWidth, BbsModel::kHeight}, Frame::Captioned}),
      model_(model) {}

void BbsWindow::buildControls() {
    setStyleSheet(kTerminalLook);
    const char* buttons[] = {"sbfiles", "sbmes", "sbzabr", "sbzal", "sbdisc"};
    for (int i = 0; i < 5; ++i) addButton(*this, buttons[i], {}, {8 + 102 * i, 8, 98, 26});
    // Enter opens the file area, the first step once connected.
    findChild<QPushButton*>("sbfiles")->setDefault(true);

    auto* console = new QPlainTextEdit(this);
    console->setObjectName("Memo1");
    console->setGeometry(8, kConsoleTop, kWidth - 16, BbsModel::kHeight - kConsoleTop - 6);
    console->setReadOnly(true);
    console->setTextInteractionFlags(Qt::NoTextInteraction);
    console->setCursorWidth(0);
    console->installEventFilter(this);

    addLabel(*this, {}, {8, 200, 140, 18}, "Label1");
    auto* bar = new QProgressBar(this);
    bar->setObjectName("pb1");
    bar->setGeometry(150, 200, kWidth - 158, 18);
    bar->setRange(0, 100);
    addButton(*this, "binc", {}, {8, 232, kWidth - 16, 28});

    ModelBinder& binder = bindModel();
    binder.showWith("Memo1", terminalLines(*console));
    binder.alsoShow(windowName(),
                    [this](const ControlView&) { setFixedSize(kWidth, model_.height()); });
    console->setFocus();
}

// The console takes the board's keys, as a terminal does.
bool BbsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched->objectName() == "Memo1") {
        for (const char32_t key : static_cast<QKeyEvent*>(event)->text().toUcs4()) model_.key(key);
        return true;
    }
    return GameDialog::eventFilter(watched, event);
}

}  // namespace kremnedol
