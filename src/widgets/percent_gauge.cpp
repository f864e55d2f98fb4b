/*
 * Paints a dark well, a green gradient bar as wide as the whole percentage, a two-tone frame and
 * the figure. The opaque-paint attribute holds because the whole rect is filled first. Setters
 * only schedule a repaint; `setValue` skips one when nothing changes.
 */
#include "percent_gauge.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace kremnedol {

PercentGauge::PercentGauge(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PercentGauge::setMaximum(int maximum) {
    // A maximum of zero or below becomes 1, so `percent` never divides by zero.
    maximum_ = std::max(1, maximum);
    update();
}

void PercentGauge::setValue(int value) {
    if (value == value_) return;
    value_ = value;
    update();
}

int PercentGauge::percent() const {
    // Integer division truncates: a value of 2 against 3 gives 66. Values below zero or above the
    // maximum clamp to 0 or 100.
    return std::clamp(value_ * 100 / maximum_, 0, 100);
}

QSize PercentGauge::sizeHint() const {
    return {200, 22};
}

void PercentGauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Shrunk by one so the right and bottom frame lines fall inside the widget.
    const QRect frame = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(rect(), QColor(0x0b, 0x12, 0x24));
    const QRect inside = frame.adjusted(2, 2, -1, -1);
    // For a 200-pixel-wide gauge the inside is 196 wide, so 50% lights 98 pixels.
    const int lit = inside.width() * percent() / 100;
    QLinearGradient glow(inside.topLeft(), inside.bottomLeft());
    glow.setColorAt(0, QColor(0x7c, 0xff, 0xa8));
    glow.setColorAt(1, QColor(0x1c, 0x9c, 0x4c));
    painter.fillRect(QRect(inside.topLeft(), QSize(lit, inside.height())), glow);
    painter.setPen(QColor(0x05, 0x08, 0x10));
    painter.drawLine(frame.topLeft(), frame.topRight());
    painter.drawLine(frame.topLeft(), frame.bottomLeft());
    // Dark top and left edges with light bottom and right edges make the well look sunken.
    painter.setPen(QColor(0x6b, 0x7a, 0x93));
    painter.drawLine(frame.bottomLeft(), frame.bottomRight());
    painter.drawLine(frame.topRight(), frame.bottomRight());
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    const QString text = QString::number(percent()) + '%';
    // The figure reads dark over the lit part and light over the empty part.
    painter.setClipRect(QRect(inside.topLeft(), QSize(lit, inside.height())));
    painter.setPen(QColor(0x05, 0x20, 0x10));
    painter.drawText(inside, Qt::AlignCenter, text);
    // The second pass clips to the unlit part, from the left edge plus `lit` to the right edge.
    painter.setClipRect(inside.adjusted(lit, 0, 0, 0));
    painter.setPen(QColor(0xd8, 0xe4, 0xff));
    painter.drawText(inside, Qt::AlignCenter, text);
}

}  // namespace kremnedol
