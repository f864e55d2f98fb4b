#include "form_parts.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace kremnedol {

namespace {

template <typename W>
W* place(W* widget, const QRect& geometry, const char* name) {
    widget->setGeometry(geometry);
    if (name) widget->setObjectName(name);
    return widget;
}

}  // namespace

QGroupBox* addGroup(QWidget& parent, const QString& title, const QRect& geometry) {
    return place(new QGroupBox(title, &parent), geometry, nullptr);
}

QFrame* addPanel(QWidget& parent, const QRect& geometry) {
    auto* frame = place(new QFrame(&parent), geometry, nullptr);
    frame->setProperty("panel", true);
    return frame;
}

QLabel* addLabel(QWidget& parent, const QString& text, const QRect& geometry, const char* name) {
    return place(new QLabel(text, &parent), geometry, name);
}

QPushButton* addButton(QWidget& parent, const char* name, const QString& text,
                       const QRect& geometry) {
    auto* button = place(new QPushButton(text, &parent), geometry, name);
    // Like the game's speed buttons a click leaves the keyboard with the window; Tab still
    // reaches them. Enter presses a window's default button, whichever has the focus.
    button->setFocusPolicy(Qt::TabFocus);
    button->setAutoDefault(false);
    return button;
}

}  // namespace kremnedol
