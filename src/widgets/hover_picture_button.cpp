/*
 * Paints one of three pictures, chosen by `face_`. Entering and leaving switch between the hover
 * and rest faces, and a left press or release switches to the pressed and rest faces. `showFace`
 * repaints only when the face changes. A disabled button is drawn faded.
 */
#include "hover_picture_button.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

namespace kremnedol {

namespace {
constexpr qreal kDisabledOpacity = 0.4;
}

HoverPictureButton::HoverPictureButton(QWidget* parent) : QAbstractButton(parent) {
    // Like a speed button it never takes the keyboard away from the window.
    setFocusPolicy(Qt::NoFocus);
}

void HoverPictureButton::setPictures(const Picture& normal, const Picture& hover,
                                     const Picture& pressed) {
    pictures_ = {normal, hover, pressed};
    updateGeometry();
    update();
}

QSize HoverPictureButton::sizeHint() const {
    // The rest picture sets the size; the other two are stretched to it when drawn.
    return pictures_[0].size();
}

void HoverPictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!isEnabled()) painter.setOpacity(kDisabledOpacity);
    painter.drawPixmap(rect(), pictures_[static_cast<std::size_t>(face_)].pixmap());
}

void HoverPictureButton::enterEvent(QEnterEvent* event) {
    showFace(Face::Hover);
    emit hovered();
    QAbstractButton::enterEvent(event);
}

void HoverPictureButton::leaveEvent(QEvent* event) {
    showFace(Face::Normal);
    emit left();
    QAbstractButton::leaveEvent(event);
}

void HoverPictureButton::mousePressEvent(QMouseEvent* event) {
    // Only the left button changes the face; other buttons pass through unchanged.
    if (event->button() == Qt::LeftButton) showFace(Face::Pressed);
    QAbstractButton::mousePressEvent(event);
}

void HoverPictureButton::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing gives the rest face even while the cursor is still over the button; the hover face
    // returns only on the next enter.
    if (event->button() == Qt::LeftButton) showFace(Face::Normal);
    QAbstractButton::mouseReleaseEvent(event);
}

void HoverPictureButton::showFace(Face face) {
    if (face_ == face) return;
    face_ = face;
    update();
}

}  // namespace kremnedol
