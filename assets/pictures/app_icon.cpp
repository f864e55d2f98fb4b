// The application icon: a small beige monitor with a green prompt, a floppy leaning on it.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "paint_kit.h"
#include "palette.h"
#include "picture_set.h"

namespace pictures {

namespace {

const QSize kSize(64, 64);

void paintMonitor(QPainter& p) {
    QLinearGradient plastic(0, 4, 0, 50);
    plastic.setColorAt(0, palette::beigeLight);
    plastic.setColorAt(1, palette::beigeShade);
    p.setPen(QPen(palette::beigeDark.darker(130), 1.2));
    p.setBrush(plastic);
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
    QImage layer = blankLayer(kSize);
    {
        QPainter glow(&layer);
        glow.setRenderHint(QPainter::Antialiasing);
        glow.setPen(QPen(palette::phosphor, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        glow.drawPolyline(QPolygonF({{16, 17}, {24, 25}, {16, 33}}));
        glow.fillRect(QRectF(29, 30, 10, 3.5), palette::phosphor);
    }
    paintGlow(p, layer, 2, 1);
}

void paintFloppy(QPainter& p) {
    p.save();
    p.translate(49, 47);
    p.rotate(12);
    drawFloppy(p, QRectF(-12, -12, 24, 24), QColor(64, 108, 214));
    p.restore();
}

}  // namespace

PictureSet appIconPictures() {
    QImage image = blankLayer(kSize);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paintMonitor(p);
        paintScreen(p);
        paintFloppy(p);
    }
    return {{"icon.png", image}};
}

}  // namespace pictures
