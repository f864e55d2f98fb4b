/*
 * Gives the whole program one look. applyGameLook installs a default font, the palette built by
 * gamePalette and the style sheet on the application, so every window takes them without further
 * calls. The style sheet shapes frames, buttons, sliders, menus and progress bars, while text
 * colours stay in palettes. lookLikeValue and lookLikeHeading then recolour and refont single
 * labels on top of the palette they inherit.
 */
#include "game_look.h"

#include <QApplication>
#include <QLabel>

namespace kremnedol {

namespace {

// Colours go through palettes, not the style sheet, so that a model may recolour any text.
// A style sheet drops the palettes that widgets would inherit from their parents, so the
// palette is the application's own.
constexpr const char* kStyleSheet = R"(
QGroupBox {
    background: rgba(4, 12, 32, 185);
    border: 1px solid #2d5a88;
    border-radius: 5px;
    margin-top: 0px;
}
QGroupBox::title {
    subcontrol-origin: border;
    subcontrol-position: top left;
    left: 1px;
    top: 1px;
    padding: 1px 6px 2px 2px;
    color: #ffb23c;
    font-weight: bold;
    border-top-left-radius: 4px;
    background: qlineargradient(x1:0, y1:0, x2:1, y2:0,
                                stop:0 rgba(45, 90, 136, 200), stop:1 rgba(45, 90, 136, 0));
}
QFrame[panel="true"] {
    background: rgba(4, 12, 32, 185);
    border: 1px solid #2d5a88;
    border-radius: 5px;
}
QPushButton {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #2b4f84, stop:1 #122848);
    border: 1px solid #4a7bb5;
    border-radius: 4px;
    padding: 2px 6px;
    font-weight: bold;
}
QPushButton:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3a68a8, stop:1 #1a3863);
    border-color: #8cbcff;
}
QPushButton:focus {
    border-color: #ffb23c;
}
QSlider::groove:horizontal {
    height: 4px;
    background: #122848;
    border: 1px solid #2d5a88;
    border-radius: 2px;
}
QSlider::sub-page:horizontal {
    background: #4a7bb5;
    border-radius: 2px;
}
QSlider::handle:horizontal {
    width: 10px;
    margin: -6px 0px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3a68a8, stop:1 #1a3863);
    border: 1px solid #8cbcff;
    border-radius: 3px;
}
QSlider::handle:horizontal:focus {
    border-color: #ffb23c;
}
QPushButton:pressed {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #0d1f3b, stop:1 #1d3b66);
}
QPushButton:disabled {
    background: #151f33;
    border-color: #2c3b55;
}
QMenuBar {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1d3a66, stop:1 #0a1630);
    border-bottom: 1px solid #2d5a88;
    padding: 1px 6px;
}
QMenuBar QMenuBar {
    background: transparent;
    border: none;
    padding: 0px;
}
QMenuBar::item {
    background: transparent;
    padding: 2px 9px;
    margin: 1px 1px;
    border-radius: 3px;
}
QMenuBar::item:selected {
    background: #2d5a88;
}
QMenuBar::item:pressed {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3a68a8, stop:1 #1a3863);
}
QMenu {
    background: #0c1630;
    border: 1px solid #4a7bb5;
    padding: 4px 0px;
}
QMenu::item {
    padding: 4px 26px 4px 26px;
    background: transparent;
}
QMenu::item:selected {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3a68a8, stop:1 #1a3863);
}
QMenu::separator {
    height: 1px;
    background: #2d5a88;
    margin: 4px 8px;
}
QMenu::indicator {
    width: 10px;
    height: 10px;
    left: 8px;
    border: 1px solid #4a7bb5;
    border-radius: 6px;
    background: #050b1a;
}
QMenu::indicator:checked {
    background: qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5,
                                stop:0 #7dffab, stop:0.6 #17a24a, stop:1 #050b1a);
}
QProgressBar {
    background: #050b1a;
    border: 1px solid #2d5a88;
    border-radius: 3px;
}
QProgressBar::chunk {
    border-radius: 2px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #7dffab, stop:1 #17a24a);
}
)";

// Starts from a default palette and sets each listed role; roles not in the list keep Qt's
// defaults.
QPalette gamePalette() {
    QPalette palette;
    const std::pair<QPalette::ColorRole, QColor> colours[] = {
        {QPalette::Window, QColor(0x0c, 0x16, 0x30)},
        {QPalette::WindowText, look::kText},
        {QPalette::Base, QColor(0x05, 0x0b, 0x1a)},
        {QPalette::AlternateBase, QColor(0x0c, 0x16, 0x30)},
        {QPalette::Text, look::kText},
        {QPalette::Button, QColor(0x1b, 0x35, 0x5e)},
        {QPalette::ButtonText, look::kText},
        {QPalette::Highlight, QColor(0x2d, 0x5a, 0x88)},
        {QPalette::HighlightedText, Qt::white},
        {QPalette::ToolTipBase, QColor(0x0c, 0x16, 0x30)},
        {QPalette::ToolTipText, look::kText},
    };
    // setColor without a group sets the role in the active, inactive and disabled groups alike.
    for (const auto& [role, colour] : colours) palette.setColor(role, colour);
    // Must follow the loop above, which sets every group and would otherwise overwrite these
    // disabled colours, so greyed-out texts would look like live ones.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(QPalette::Disabled, role, look::kDisabledText);
    }
    return palette;
}

}  // namespace

// The palette goes in before the style sheet. The sheet fixes only the colour of group box titles,
// so every other text follows the palette. Its panel rule picks out the frames whose panel
// property is true, which addPanel sets.
void applyGameLook(QApplication& app) {
    // If this family is not installed, Qt's font matching picks a substitute.
    QApplication::setFont(QFont("DejaVu Sans", 9));
    QApplication::setPalette(gamePalette());
    app.setStyleSheet(kStyleSheet);
}

// Starts from the label's resolved palette, so only WindowText changes, and in every colour group,
// so a disabled value keeps the value colour. The font is built anew, so the label's own family
// and size are dropped.
void lookLikeValue(QLabel& label, int pointSize) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, look::kValue);
    label.setPalette(palette);
    QFont font("DejaVu Sans Mono", pointSize);
    font.setBold(true);
    label.setFont(font);
}

// Unlike lookLikeValue, keeps the label's family and changes only its size and weight; the default
// of 10 points is one above the application font's 9.
void lookLikeHeading(QLabel& label, int pointSize) {
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, look::kHeading);
    label.setPalette(palette);
    QFont font = label.font();
    font.setPointSize(pointSize);
    font.setBold(true);
    label.setFont(font);
}

}  // namespace kremnedol
