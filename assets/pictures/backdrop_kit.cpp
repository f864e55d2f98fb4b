/*
 * Builds the shared pieces of the window backgrounds. calmField makes an opaque field in three
 * passes: a vertical gradient, a radial darkening toward the edges, then a sparse dot grid.
 * drawPanelFrame, drawCornerTraces, drawSparkle and drawScrew paint through the caller's QPainter
 * and wrap their pen, brush and hint changes in save and restore, so callers keep their settings.
 * framedBackdrop chains them in a fixed order: one Dice from the seed, the field, the motif, the
 * frame over the motif, and last the grain from the same Dice, so the motif's draws come before
 * the grain's.
 */
#include "backdrop_kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "palette.h"

namespace pictures {

namespace {

void fillGradient(QPainter& painter, QSize size) {
    QLinearGradient fall(0, 0, 0, size.height());
    fall.setColorAt(0, palette::navy);
    fall.setColorAt(1, palette::night.lighter(130));
    painter.fillRect(QRect(QPoint(0, 0), size), fall);
}

void darkenEdges(QPainter& painter, QSize size) {
    const QPointF centre(size.width() / 2.0, size.height() / 2.0);
    // The radius is three quarters of the longer side, and the gradient stays clear up to half of
    // it. A 560 by 440 field has radius 420, so darkening starts 210 from the centre; the corners,
    // about 356 away, reach only about alpha 63.
    QRadialGradient vignette(centre, std::max(size.width(), size.height()) * 0.75);
    vignette.setColorAt(0.5, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 90));
    painter.fillRect(QRect(QPoint(0, 0), size), vignette);
}

// A barely visible dot every 8 pixels gives the field a screen-like texture.
void dotGrid(QPainter& painter, QSize size) {
    const QColor dot(120, 160, 220, 16);
    // Starting at 4 centres each dot in its 8-pixel cell, so a 560-wide row gets 70 dots, from x 4
    // to 556.
    for (int y = 4; y < size.height(); y += 8)
        for (int x = 4; x < size.width(); x += 8) painter.fillRect(x, y, 1, 1, dot);
}

}  // namespace

QImage calmField(QSize size) {
    // RGB32 suffices because every pass paints the whole field and nothing in it needs
    // transparency.
    QImage field = canvas(size, QImage::Format_RGB32);
    QPainter painter(&field);
    fillGradient(painter, size);
    darkenEdges(painter, size);
    dotGrid(painter, size);
    return field;
}

void drawPanelFrame(QPainter& painter, const QRectF& area) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withAlpha(palette::frame, 170), 1));
    painter.drawRect(area.adjusted(3, 3, -4, -4));
    painter.setPen(QPen(withAlpha(palette::frame, 110), 1));
    painter.drawRect(area.adjusted(6, 6, -7, -7));
    painter.setPen(QPen(withAlpha(palette::cyan, 60), 1));
    // The highlight sits at y 4, just inside the outer line and above the inner one.
    painter.drawLine(area.topLeft() + QPointF(4, 4), area.topRight() + QPointF(-5, 4));
    painter.restore();
}

void drawCornerTraces(QPainter& painter, QSize size, QPointF corner, qreal radius, Dice& dice) {
    // The traces go on their own full-size layer so that fadeAround acts on them alone before they
    // are laid over the field at 0.55 opacity.
    QImage layer = blankLayer(size);
    {
        QPainter traces(&layer);
        // The square is centred on the point, so at an image corner three quarters of it fall
        // outside the picture.
        const QRectF area(corner - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
        // The count grows with the area: radius 150 gives 22 + 5 = 27 traces, and radius 70 gives
        // 4 + 5 = 9.
        const int count = static_cast<int>(radius * radius / 1000.0) + 5;
        drawTraces(traces, area, dice, palette::trace, count);
    }
    fadeAround(layer, corner, radius);
    painter.save();
    painter.setOpacity(0.55);
    painter.drawImage(0, 0, layer);
    painter.restore();
}

void drawSparkle(QPainter& painter, QPointF centre, qreal radius, const QColor& colour) {
    QPainterPath star;
    // All four curves bend through points at the waist, which keeps the tips sharp and pinches the
    // sides in. Radius 5 gives a waist of 0.9.
    const qreal waist = radius * 0.18;
    star.moveTo(centre + QPointF(0, -radius));
    star.quadTo(centre + QPointF(waist, -waist), centre + QPointF(radius, 0));
    star.quadTo(centre + QPointF(waist, waist), centre + QPointF(0, radius));
    star.quadTo(centre + QPointF(-waist, waist), centre + QPointF(-radius, 0));
    star.quadTo(centre + QPointF(-waist, -waist), centre + QPointF(0, -radius));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(star);
    painter.restore();
}

void drawScrew(QPainter& painter, QPointF centre) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient centre is shifted up and left so the head looks lit from there.
    QRadialGradient head(centre - QPointF(1.5, 1.5), 6);
    head.setColorAt(0, palette::steel.lighter(170));
    head.setColorAt(1, palette::steelDark);
    painter.setPen(QPen(palette::ink, 1));
    painter.setBrush(head);
    painter.drawEllipse(centre, 4.5, 4.5);
    painter.setPen(QPen(palette::ink, 1.4));
    painter.drawLine(centre + QPointF(-2.6, -1.2), centre + QPointF(2.6, 1.2));
    painter.restore();
}

QImage framedBackdrop(QSize size, unsigned seed, void (*motif)(QPainter&, QSize, Dice&)) {
    Dice dice(seed);
    QImage image = calmField(size);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        motif(painter, size, dice);
        drawPanelFrame(painter, QRectF(QPointF(0, 0), size));
    }
    // The braces end the QPainter before addGrain works on the pixels.
    addGrain(image, dice, 2);
    return image;
}

}  // namespace pictures
