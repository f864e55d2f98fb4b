// The splash: a late-night desk with a 386 tower, a monitor glowing with the game's title,
// a keyboard and a couple of floppies. The lower left stays dark and empty for the three
// status lines the game writes there.
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "paint_kit.h"
#include "palette.h"
#include "picture_set.h"
#include "splash_hardware.h"

namespace pictures {

namespace {

const QSize kSize(640, 479);
// The wall runs from the top to kDeskTop, the desk's top surface from there to kDeskEdge, and the
// desk front from there to the bottom.
constexpr qreal kDeskTop = 370;
constexpr qreal kDeskEdge = 404;
const QRectF kMonitor(168, 30, 364, 282);
// The glow, bloom, title and scanlines are all placed relative to this rectangle.
const QRectF kScreen(196, 54, 308, 206);
const QString kTitle = QStringLiteral("Кремнедол!");

void paintWall(QPainter& painter, Dice& dice) {
    QLinearGradient wall(0, 0, 0, kDeskTop);
    wall.setColorAt(0, palette::night);
    wall.setColorAt(1, palette::navy);
    painter.fillRect(QRectF(0, 0, kSize.width(), kDeskTop), wall);
    // Traces go on their own layer so clearAround can empty the area around the screen before they
    // are blended in.
    QImage traces = blankLayer(kSize);
    {
        QPainter layer(&traces);
        drawTraces(layer, QRectF(0, 0, kSize.width(), kDeskTop), dice, palette::trace, 70);
    }
    // The mask is clear at the screen's centre and reaches full strength 430 pixels out, so the
    // traces show mostly towards the picture's edges.
    clearAround(traces, kScreen.center(), 430);
    // The traces are blended at 35 %, and opacity goes back to 1 for the later fills.
    painter.setOpacity(0.35);
    painter.drawImage(0, 0, traces);
    painter.setOpacity(1);
    QRadialGradient spill(kScreen.center(), 340);
    spill.setColorAt(0, withAlpha(palette::phosphor, 46));
    spill.setColorAt(1, withAlpha(palette::phosphor, 0));
    painter.fillRect(QRectF(0, 0, kSize.width(), kDeskEdge), spill);
}

void paintDesk(QPainter& painter) {
    QLinearGradient top(0, kDeskTop, 0, kDeskEdge);
    top.setColorAt(0, QColor(46, 40, 34));
    top.setColorAt(1, QColor(30, 27, 23));
    painter.fillRect(QRectF(0, kDeskTop, kSize.width(), kDeskEdge - kDeskTop), top);
    QLinearGradient front(0, kDeskEdge, 0, kSize.height());
    front.setColorAt(0, QColor(20, 18, 15));
    front.setColorAt(1, QColor(9, 8, 7));
    painter.fillRect(QRectF(0, kDeskEdge, kSize.width(), kSize.height() - kDeskEdge), front);
    // A one-pixel highlight marks the desk's front edge.
    painter.fillRect(QRectF(0, kDeskEdge, kSize.width(), 1), QColor(82, 72, 58));
    QRadialGradient glow(QPointF(kScreen.center().x(), kDeskTop), 260);
    glow.setColorAt(0, withAlpha(palette::phosphor, 30));
    glow.setColorAt(1, withAlpha(palette::phosphor, 0));
    painter.fillRect(QRectF(0, kDeskTop, kSize.width(), kDeskEdge - kDeskTop), glow);
}

void paintShadow(QPainter& painter, const QRectF& footprint) {
    QRadialGradient shade(footprint.center(), footprint.width() / 2);
    shade.setColorAt(0, QColor(0, 0, 0, 150));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    painter.save();
    painter.translate(footprint.center());
    // The scale squashes the circle drawn below around the footprint's centre: a 170 × 26
    // footprint turns a circle of radius 85 into an ellipse with radii 85 and 13.
    painter.scale(1, footprint.height() / footprint.width());
    painter.translate(-footprint.center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(footprint.center(), footprint.width() / 2, footprint.width() / 2);
    painter.restore();
}

QFont titleFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    // Tries pixel sizes from 60 down until the title fits in the screen width less 36, that is 272
    // pixels; if none fits, the loop ends with size 11 set.
    for (int size = 60; size > 10; --size) {
        font.setPixelSize(size);
        if (QFontMetricsF(font).horizontalAdvance(kTitle) <= kScreen.width() - 36) break;
    }
    return font;
}

// Everything on the glass that glows: a memory-test bar, the title and a prompt with a cursor.
QImage screenText() {
    QImage layer = blankLayer(kSize);
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor green = palette::phosphor;
    // A 14-block memory bar with the first 10 blocks lit and the rest dim.
    for (int block = 0; block < 14; ++block)
        painter.fillRect(QRectF(kScreen.left() + 22 + 12 * block, kScreen.top() + 24, 9, 6),
                         block < 10 ? green : palette::phosphorDim);
    painter.setFont(titleFont());
    painter.setPen(QColor(176, 255, 196));
    const QRectF titleBox(kScreen.left(), kScreen.top() + 48, kScreen.width(), 80);
    painter.drawText(titleBox, Qt::AlignCenter, kTitle);
    painter.fillRect(QRectF(kScreen.left() + 30, titleBox.bottom() + 2, kScreen.width() - 60, 3),
                     palette::phosphorDim);
    const QPointF prompt(kScreen.left() + 24, kScreen.bottom() - 40);
    painter.setPen(QPen(green, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // A '>' prompt of three points, then a solid block cursor 16 pixels to its right.
    painter.drawPolyline(QPolygonF({prompt, prompt + QPointF(8, 7), prompt + QPointF(0, 14)}));
    painter.fillRect(QRectF(prompt.x() + 16, prompt.y(), 11, 15), green);
    return layer;
}

void paintGlass(QPainter& painter, const QPainterPath& glass) {
    QRadialGradient tube(kScreen.center(), kScreen.width() * 0.62);
    tube.setColorAt(0, QColor(14, 52, 28));
    tube.setColorAt(1, palette::screenDark);
    painter.fillPath(glass, tube);
}

void paintScanlines(QPainter& painter, int alpha) {
    // Dark lines every 3 pixels; the caller picks the alpha, heavier under the text than over it.
    for (qreal y = kScreen.top(); y < kScreen.bottom(); y += 3)
        painter.fillRect(QRectF(kScreen.left(), y, kScreen.width(), 1), QColor(0, 0, 0, alpha));
}

void paintTubeLight(QPainter& painter) {
    QRadialGradient edge(kScreen.center(), kScreen.width() * 0.66);
    // The edge stays clear out to 60 % of the gradient radius and darkens to alpha 150 at the rim.
    edge.setColorAt(0.6, QColor(0, 0, 0, 0));
    edge.setColorAt(1, QColor(0, 0, 0, 150));
    painter.fillRect(kScreen, edge);
    QRadialGradient shine(kScreen.topLeft() + QPointF(80, 40), 120);
    shine.setColorAt(0, QColor(255, 255, 255, 34));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(kScreen, shine);
}

// The bloom goes under the scanlines and the sharp strokes over them, so the title stays crisp.
void paintScreen(QPainter& painter) {
    QPainterPath glass;
    glass.addRoundedRect(kScreen, 16, 16);
    paintGlass(painter, glass);
    painter.save();
    // Everything drawn until restore is clipped to the rounded glass.
    painter.setClipPath(glass);
    const QImage text = screenText();
    QImage bloom = text;
    blur(bloom, 7);
    // The bloom is added twice with Plus for a brighter glow, then normal blending returns for the
    // scanlines and text.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.drawImage(0, 0, bloom);
    painter.drawImage(0, 0, bloom);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    paintScanlines(painter, 70);
    // The sharp text sits over the heavy scanlines and under the light ones, so it stays readable
    // but still striped.
    painter.drawImage(0, 0, text);
    paintScanlines(painter, 28);
    paintTubeLight(painter);
    painter.restore();
}

void paintFloppies(QPainter& painter) {
    const struct {
        QPointF at;
        qreal angle;
        QColor body;
    } disks[] = {{{590, 334}, -9, QColor(36, 38, 46)}, {{574, 346}, 6, QColor(44, 84, 176)}};
    for (const auto& disk : disks) {
        painter.save();
        painter.translate(disk.at);
        painter.rotate(disk.angle);
        // Each disk is 74 pixels wide, centred on its point and rotated by its angle.
        drawFloppy(painter, QRectF(-37, -37, 74, 74), disk.body);
        painter.restore();
    }
}

void paintScene(QPainter& painter, Dice& dice) {
    painter.setRenderHint(QPainter::Antialiasing);
    paintWall(painter, dice);
    paintDesk(painter);
    // Shadows are painted before the hardware so the objects cover their inner parts.
    paintShadow(painter, QRectF(20, 384, 170, 26));
    paintShadow(painter, QRectF(220, 336, 260, 30));
    paintShadow(painter, QRectF(190, 384, 320, 22));
    paintShadow(painter, QRectF(530, 380, 110, 22));
    drawTower(painter, QRectF(24, 104, 124, 286));
    drawMonitorCase(painter, kMonitor, kScreen);
    // The screen is painted after the monitor case so the glass lies over whatever the case draws
    // there.
    paintScreen(painter);
    drawKeyboard(painter, QRectF(196, 358, 300, 36));
    drawMouse(painter, QRectF(512, 368, 20, 30));
    paintFloppies(painter);
}

}  // namespace

PictureSet splashPictures() {
    // The traces draw from this seed before the grain does, so the same seed always gives the same
    // splash.
    Dice dice(3);
    QImage image = canvas(kSize, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        paintScene(painter, dice);
    }
    addGrain(image, dice, 2);
    return {{"splash.jpg", image}};
}

}  // namespace pictures
