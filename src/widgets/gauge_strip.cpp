/*
 * Draws a gauge in two passes: the whole strip picture first, then the cover picture over
 * everything right of the lit length. Setting the fill or the pictures only schedules a repaint.
 * Source rectangles are turned from points into file pixels, so a double-size file is read in
 * full.
 */
#include "gauge_strip.h"

#include <QPainter>
#include <algorithm>

namespace kremnedol {

namespace {

constexpr int kDefaultHeight = 18;

// A part of a picture, given in points, in the pixels of the file it was read from.
QRectF inPixels(const Picture& picture, const QRect& part) {
    const qreal ratio = picture.pixmap().devicePixelRatio();
    // With a ratio of 2, the part (10, 0, 20, 18) becomes (20, 0, 40, 36).
    return {part.x() * ratio, part.y() * ratio, part.width() * ratio, part.height() * ratio};
}

}  // namespace

GaugeStrip::GaugeStrip(QWidget* parent) : QWidget(parent) {}

void GaugeStrip::setPictures(const Picture& strip, const Picture& cover) {
    strip_ = strip;
    cover_ = cover;
    updateGeometry();
    update();
}

void GaugeStrip::setFill(int pixels) {
    if (fill_ == pixels) return;
    fill_ = pixels;
    update();
}

int GaugeStrip::litLength() const {
    // A fill of 500 gives 369, which is full; a fill of -3 gives 0, which is empty.
    return std::clamp(fill_, 0, kLength);
}

QSize GaugeStrip::sizeHint() const {
    return {kLength, strip_.isNull() ? kDefaultHeight : strip_.height()};
}

void GaugeStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int lit = litLength();
    const int h = height();
    painter.drawPixmap(QRect(0, 0, kLength, h), strip_.pixmap(),
                       inPixels(strip_, QRect(0, 0, kLength, strip_.height())));
    // At full fill the cover's width is zero, so nothing is covered.
    painter.drawPixmap(QRect(lit, 0, kLength - lit, h), cover_.pixmap(),
                       inPixels(cover_, QRect(lit, 0, kLength - lit, cover_.height())));
}

}  // namespace kremnedol
