#include "info_window.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "form_parts.h"
#include "window_parts.h"

namespace kremnedol {

namespace {

// The readme lines up its tables and headings with spaces: it is shown as typed, left-aligned in
// a font whose letters are all of one width.
void showAsTyped(QTextEdit& memo) {
    QTextOption asTyped = memo.document()->defaultTextOption();
    asTyped.setAlignment(Qt::AlignLeft);
    memo.document()->setDefaultTextOption(asTyped);
    memo.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

}  // namespace

InfoWindow::InfoWindow(InfoWindowModel& model, const std::filesystem::path& programDir)
    : GameDialog(model, programDir, {"info.jpg", {640, 480}, Frame::Resizable}) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
}

void InfoWindow::buildControls() {
    QTextEdit* memo = addMemo(*this, "Memo1");
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    showAsTyped(*memo);
    QPushButton* understood = addButton(*this, "SpeedButton1", {}, {});
    understood->setFixedSize(120, 30);
    understood->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(understood);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 14);
    layout->setSpacing(10);
    layout->addWidget(memo, 1);
    layout->addLayout(buttons);

    bindModel();
}

}  // namespace kremnedol
