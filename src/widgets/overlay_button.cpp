/*
 * Paints its own face only when it has a caption: a rounded dark plate, lighter while held down,
 * with the caption centred in the palette's button text colour.
 */
#include "overlay_button.h"

#include <QPainter>

namespace kremnedol {

namespace {

const QColor kPlate(12, 28, 56);
const QColor kPressedPlate(30, 60, 100);
constexpr qreal kCorner = 3;

}  // namespace

OverlayButton::OverlayButton(QWidget* parent) : QPushButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void OverlayButton::paintEvent(QPaintEvent*) {
    // With no caption nothing is painted, so what lies beneath shows through.
    if (text().isEmpty()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isDown() ? kPressedPlate : kPlate);
    painter.drawRoundedRect(QRectF(rect()), kCorner, kCorner);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

}  // namespace kremnedol
