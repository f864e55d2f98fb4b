/*
 * Turns the mouse entering, leaving and double-clicking into signals, emitted before `QLabel`
 * handles each event.
 */
#include "hover_label.h"

namespace kremnedol {

void HoverLabel::enterEvent(QEnterEvent* event) {
    emit entered();
    QLabel::enterEvent(event);
}

void HoverLabel::leaveEvent(QEvent* event) {
    emit left();
    QLabel::leaveEvent(event);
}

void HoverLabel::mouseDoubleClickEvent(QMouseEvent* event) {
    emit doubleClicked();
    QLabel::mouseDoubleClickEvent(event);
}

}  // namespace kremnedol
