#include "gauge_strip.h"

#include <QPainter>
#include <algorithm>

namespace kremnedol {

namespace {
constexpr int kDefaultHeight = 18;
}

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
                       QRect(0, 0, kLength, strip_.height()));
    painter.drawPixmap(QRect(lit, 0, kLength - lit, h), cover_.pixmap(),
                       QRect(lit, 0, kLength - lit, cover_.height()));
}

}  // namespace kremnedol
