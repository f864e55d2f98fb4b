/*
 * Helpers that each create a child widget owned by its parent, give it its object name and
 * geometry, apply one of the style sheets above, and return it. addSunkenText makes a label drawn
 * as a recessed well, addListBox a list that takes no focus of its own, addCheckBox a box reached
 * by Tab, and addMemo a read-only plain-text box with centred lines. Callers then bind the widgets
 * by the names set here.
 */
#include "window_parts.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QTextDocument>
#include <QTextEdit>

namespace kremnedol {

namespace {

// Dark above and left, light below and right: a well pressed into the panel.
constexpr const char* kSunkenWell = R"(
QLabel {
    background: rgba(3, 8, 20, 215);
    border: 1px solid;
    border-color: #01030a #3d6fa3 #3d6fa3 #01030a;
    padding: 0px 6px;
}
)";

// A ticked box lights up like a green lamp.
constexpr const char* kCheckBox = R"(
QCheckBox {
    spacing: 8px;
}
QCheckBox::indicator {
    width: 13px;
    height: 13px;
    border: 1px solid #4a7bb5;
    border-radius: 3px;
    background: #050b1a;
}
QCheckBox::indicator:hover {
    border-color: #8cbcff;
}
QCheckBox::indicator:checked {
    border-color: #7dffab;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #7dffab, stop:1 #17a24a);
}
QCheckBox::indicator:focus {
    border: 2px solid #ffb23c;
}
)";

// Focus shows as an orange border and the selected row as a blue gradient with white text;
// "outline: none" removes the focus rectangle drawn around items.
constexpr const char* kListBox = R"(
QListWidget {
    background: rgba(3, 8, 20, 225);
    border: 1px solid #2d5a88;
    border-radius: 3px;
    outline: none;
}
QListWidget:focus {
    border-color: #ffb23c;
}
QListWidget::item {
    padding: 1px 4px;
}
QListWidget::item:selected {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3a68a8, stop:1 #1a3863);
    color: white;
}
)";

// Slightly more see-through than the list and well backgrounds, with a rounder corner.
constexpr const char* kMemo = R"(
QTextEdit {
    background: rgba(3, 8, 20, 200);
    border: 1px solid #2d5a88;
    border-radius: 4px;
}
)";

}  // namespace

QLabel* addSunkenText(QWidget& parent, const char* name, const QRect& geometry,
                      Qt::Alignment alignment) {
    auto* label = new QLabel(&parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    // Vertical centring is always added to the caller's alignment, so callers pass only the
    // horizontal part, such as Qt::AlignLeft.
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setStyleSheet(kSunkenWell);
    return label;
}

QListWidget* addListBox(QWidget& parent, const char* name, const QRect& geometry) {
    auto* list = new QListWidget(&parent);
    list->setObjectName(name);
    list->setGeometry(geometry);
    // The binder lets the keyboard into the lists the player chooses from.
    list->setFocusPolicy(Qt::NoFocus);
    list->setStyleSheet(kListBox);
    return list;
}

QCheckBox* addCheckBox(QWidget& parent, const char* name, const QRect& geometry) {
    auto* box = new QCheckBox(&parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    // Tab focus only: a click ticks the box without taking focus, and the keyboard reaches it
    // through Tab.
    box->setFocusPolicy(Qt::TabFocus);
    box->setStyleSheet(kCheckBox);
    return box;
}

QTextEdit* addMemo(QWidget& parent, const char* name) {
    auto* memo = new QTextEdit(&parent);
    memo->setObjectName(name);
    memo->setReadOnly(true);
    // Only plain text is taken in, so inserted text keeps the box's own style.
    memo->setAcceptRichText(false);
    memo->setStyleSheet(kMemo);
    // defaultTextOption returns a copy, so the centred option is written back; every paragraph
    // added later is then centred.
    QTextOption centred = memo->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    memo->document()->setDefaultTextOption(centred);
    return memo;
}

}  // namespace kremnedol
