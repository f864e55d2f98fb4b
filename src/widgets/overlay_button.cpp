#include "overlay_button.h"

#include <QPainter>

namespace kremnedol {

namespace {

const QColor kRestFrame(110, 160, 210, 70);
const QColor kLitFrame(150, 200, 250, 200);
const QColor kPlate(12, 28, 56, 235);
const QColor kPressedPlate(30, 60, 100, 235);
constexpr qreal kCorner = 3;

}  // namespace

OverlayButton::OverlayButton(QWidget* parent) : QPushButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void OverlayButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF edge = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool lit = underMouse() || isDown();
    painter.setPen(lit ? kLitFrame : kRestFrame);
    if (text().isEmpty()) {
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(edge, kCorner, kCorner);
        return;
    }
    painter.setBrush(isDown() ? kPressedPlate : kPlate);
    painter.drawRoundedRect(edge, kCorner, kCorner);
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

}  // namespace kremnedol
