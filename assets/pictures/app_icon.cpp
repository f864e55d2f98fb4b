// The application icon: a small beige monitor with a green prompt, a floppy leaning on it.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "paint_kit.h"
#include "palette.h"
#include "picture_set.h"

namespace pictures {

namespace {

// The design grid of the icon: every coordinate below is in these 64 units, and drawAppIcon scales
// them to the side it is asked for.
const QSize kSize(64, 64);

void paintMonitor(QPainter& p) {
    QLinearGradient plastic(0, 4, 0, 50);
    plastic.setColorAt(0, palette::beigeLight);
    plastic.setColorAt(1, palette::beigeShade);
    p.setPen(QPen(palette::beigeDark.darker(130), 1.2));
    p.setBrush(plastic);
    // The neck is drawn first, then the foot over its lower end and the case over its upper end,
    // so only the part of the neck between y 48.5 and 54 shows.
    p.drawPolygon(QPolygonF({{24, 47}, {40, 47}, {44, 56}, {20, 56}}));
    p.drawRoundedRect(QRectF(14, 54, 36, 6), 2, 2);
    p.drawRoundedRect(QRectF(3.5, 4.5, 57, 44), 6, 6);
}

QRectF screenBox() {
    return QRectF(9, 9, 46, 32);
}

void paintScreen(QPainter& p) {
    const QRectF screen = screenBox();
    QRadialGradient tube(screen.center(), 30);
    tube.setColorAt(0, QColor(16, 60, 32));
    tube.setColorAt(1, palette::screenDark);
    p.setPen(QPen(palette::beigeDark, 1));
    p.setBrush(tube);
    p.drawRoundedRect(screen, 5, 5);
    // The glow is blurred in device pixels, so that a larger icon glows as much as the small one.
    const qreal scale = p.transform().m11();
    QImage layer = blankLayer(kSize * scale);
    {
        QPainter glow(&layer);
        glow.setRenderHint(QPainter::Antialiasing);
        glow.scale(scale, scale);
        glow.setPen(QPen(palette::phosphor, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        glow.drawPolyline(QPolygonF({{16, 17}, {24, 25}, {16, 33}}));
        glow.fillRect(QRectF(29, 30, 10, 3.5), palette::phosphor);
    }
    p.save();
    // The layer already holds device pixels, so it must be drawn without the icon scale; otherwise
    // it would be enlarged twice.
    p.resetTransform();
    paintGlow(p, layer, qRound(2 * scale), 1);
    p.restore();
}

void paintFloppy(QPainter& p) {
    p.save();
    p.translate(49, 47);
    p.rotate(12);
    drawFloppy(p, QRectF(-12, -12, 24, 24), QColor(64, 108, 214));
    p.restore();
}

}  // namespace

QImage drawAppIcon(int side) {
    QImage image = blankLayer(QSize(side, side));
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(qreal(side) / kSize.width(), qreal(side) / kSize.height());
        paintMonitor(p);
        // The order sets the stacking: the case, then the screen and its glow, then the floppy
        // over the lower right corner.
        paintScreen(p);
        paintFloppy(p);
    }
    return image;
}

PictureSet appIconPictures() {
    return {{"icon.png", drawAppIcon(kSize.width())}};
}

}  // namespace pictures
