/*
 * Paints the beige computer hardware of the splash desk with QPainter, each public function
 * drawing one piece into the rectangle the caller passes. drawTower builds the tower from four
 * private passes (body, drive bays, front panel, vents and power), and each pass places its parts
 * at fixed pixel offsets from the front rectangle rather than scaling with it. Every public
 * function wraps its painting in save and restore and turns on antialiasing, so its pen, brush and
 * hint changes never reach the caller. The plastic gradient and the sunken drawInset box are
 * shared by all pieces.
 */
#include "splash_hardware.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>

#include "paint_kit.h"
#include "palette.h"

namespace pictures {

namespace {

// Runs from light beige at `from` to shaded beige at `to`, so the caller picks the light
// direction: left to right on the tower front, top to bottom on buttons, the stand and the
// keyboard, and diagonal on the monitor body, power switch and mouse.
QLinearGradient plastic(QPointF from, QPointF to) {
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0, palette::beigeLight);
    gradient.setColorAt(1, palette::beigeShade);
    return gradient;
}

// A recessed rectangle: dark upper-left edge, light lower-right edge.
void drawInset(QPainter& painter, const QRectF& box, const QColor& fill) {
    // The fill goes first so the edge lines sit on top of it; the light edges are drawn last, so
    // they cover the dark pixel where the two colours meet at the top-right and bottom-left
    // corners.
    painter.fillRect(box, fill);
    painter.setPen(QPen(palette::beigeDark, 1));
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(QPen(palette::beigeLight, 1));
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
}

// The top and side are parallelograms sheared 12 right and 8 up from the front's top and right
// edges. They are drawn before the front, so the front's outline covers the edges they share with
// it.
void drawTowerBody(QPainter& painter, const QRectF& front) {
    const qreal depth = 12;
    const QPolygonF top({front.topLeft(), front.topRight(), front.topRight() + QPointF(depth, -8),
                         front.topLeft() + QPointF(depth, -8)});
    const QPolygonF side({front.topRight(), front.topRight() + QPointF(depth, -8),
                          front.bottomRight() + QPointF(depth, -8), front.bottomRight()});
    painter.setPen(QPen(palette::beigeDark, 1));
    painter.setBrush(palette::beigeLight);
    painter.drawPolygon(top);
    painter.setBrush(palette::beigeShade.darker(115));
    painter.drawPolygon(side);
    painter.setBrush(plastic(front.topLeft(), front.topRight()));
    painter.drawRect(front);
}

void drawDriveBays(QPainter& painter, const QRectF& front) {
    for (int bay = 0; bay < 2; ++bay) {
        // Bays are 28 high and start 34 apart, leaving a 6 pixel gap. Bay 0 spans top+20 to top+48
        // and bay 1 spans top+54 to top+82, each inset 12 from both sides.
        const QRectF box(front.left() + 12, front.top() + 20 + 34 * bay, front.width() - 24, 28);
        drawInset(painter, box, palette::beige);
        // Only the lower bay gets a slot and an eject button. The slot stops 24 short of the bay's
        // right edge, which leaves room for the 12 wide button ending 6 from that edge.
        if (bay == 1) {
            painter.fillRect(QRectF(box.left() + 10, box.center().y() - 1, box.width() - 34, 3),
                             palette::ink);
            painter.fillRect(QRectF(box.right() - 18, box.bottom() - 10, 12, 6),
                             palette::beigeShade);
        }
    }
    // A narrower bay from top+94 to top+112, inset 30 on each side, with its own slot, button and
    // a small LED at its lower left.
    const QRectF small(front.left() + 30, front.top() + 94, front.width() - 60, 18);
    drawInset(painter, small, palette::beige);
    painter.fillRect(QRectF(small.left() + 6, small.center().y() - 1, small.width() - 24, 2),
                     palette::ink);
    painter.fillRect(QRectF(small.right() - 12, small.bottom() - 7, 8, 4), palette::beigeShade);
    drawLed(painter, QPointF(small.left() + 6, small.bottom() - 4), 1.3, palette::phosphor);
}

void drawFrontPanel(QPainter& painter, const QRectF& front) {
    // The 52 by 30 display holds two 14 by 20 digit cells at x offsets 8 and 29, and each cell
    // gets the same lit and unlit colours.
    const QRectF display(front.left() + 16, front.top() + 126, 52, 30);
    painter.fillRect(display, QColor(30, 8, 6));
    const QColor unlit(60, 16, 12);
    drawSevenSegment(painter, QRectF(display.left() + 8, display.top() + 5, 14, 20), 4,
                     palette::red.lighter(120), unlit);
    drawSevenSegment(painter, QRectF(display.left() + 29, display.top() + 5, 14, 20), 4,
                     palette::red.lighter(120), unlit);
    for (int button = 0; button < 2; ++button) {
        // Buttons sit at top+128 and top+143 and are 10 high, so their centres are at top+133 and
        // top+148, the same heights as the two LEDs drawn below.
        const QRectF box(front.left() + 82, front.top() + 128 + 15 * button, 24, 10);
        painter.setPen(QPen(palette::beigeDark, 1));
        painter.setBrush(plastic(box.topLeft(), box.bottomLeft()));
        painter.drawRect(box);
    }
    drawLed(painter, QPointF(front.right() - 10, front.top() + 133), 2.2, palette::phosphor);
    drawLed(painter, QPointF(front.right() - 10, front.top() + 148), 2.2, palette::amber);
}

void drawVentsAndPower(QPainter& painter, const QRectF& front) {
    painter.setPen(QPen(palette::beigeDark, 2));
    // One vent line every 8 pixels while y stays above bottom-54. For a front 300 high this gives
    // lines at 178, 186 and so on up to 242, nine in all. A front shorter than 232 gets none.
    for (qreal y = front.top() + 178; y < front.bottom() - 54; y += 8)
        painter.drawLine(QPointF(front.left() + 18, y), QPointF(front.right() - 18, y));
    const QRectF power(front.center().x() - 15, front.bottom() - 40, 30, 20);
    // The recess is the 30 by 20 switch grown by 3 on every side, so a 3 pixel sunken ring shows
    // around the switch drawn over it.
    drawInset(painter, power.adjusted(-3, -3, 3, 3), palette::beigeShade);
    painter.setPen(QPen(palette::beigeDark, 1));
    painter.setBrush(plastic(power.topLeft(), power.bottomRight()));
    painter.drawRect(power);
    // Two 16 by 4 feet hang just below the bottom edge, 6 in from each side.
    painter.fillRect(QRectF(front.left() + 6, front.bottom(), 16, 4), palette::ink);
    painter.fillRect(QRectF(front.right() - 22, front.bottom(), 16, 4), palette::ink);
}

}  // namespace

void drawTower(QPainter& painter, const QRectF& front) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The body must come first, because every later pass paints its details over the front
    // rectangle.
    drawTowerBody(painter, front);
    drawDriveBays(painter, front);
    drawFrontPanel(painter, front);
    drawVentsAndPower(painter, front);
    painter.restore();
}

void drawMonitorCase(QPainter& painter, const QRectF& body, const QRectF& screen) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The stand starts 4 above the body's bottom and is drawn before the body, so the body hides
    // its top edge.
    const QRectF stand(body.center().x() - 50, body.bottom() - 4, 100, 34);
    painter.setPen(QPen(palette::beigeDark, 1));
    painter.setBrush(plastic(stand.topLeft(), stand.bottomLeft()));
    painter.drawPolygon(
        QPolygonF({stand.topLeft() + QPointF(20, 0), stand.topRight() - QPointF(20, 0),
                   stand.bottomRight(), stand.bottomLeft()}));
    painter.drawRoundedRect(QRectF(stand.left() - 24, stand.bottom() - 6, stand.width() + 48, 12),
                            5, 5);
    painter.setBrush(plastic(body.topLeft(), body.bottomRight()));
    painter.drawRoundedRect(body, 14, 14);
    // The bezel reaches 10 beyond the screen on every side. Its gradient, dark at the top and
    // light at the bottom, is the reverse of the plastic, which makes it look sunk into the case.
    const QRectF bezel = screen.adjusted(-10, -10, 10, 10);
    QLinearGradient recess(bezel.topLeft(), bezel.bottomLeft());
    recess.setColorAt(0, palette::beigeDark);
    recess.setColorAt(1, palette::beigeLight);
    painter.setPen(QPen(palette::beigeDark.darker(130), 1));
    painter.setBrush(recess);
    painter.drawRoundedRect(bezel, 18, 18);
    // Halfway between the bezel's bottom and the body's bottom, so the LED, the knobs and the
    // slits share one centre line in the chin.
    const qreal chin = (bezel.bottom() + body.bottom()) / 2;
    drawLed(painter, QPointF(body.right() - 34, chin), 2.6, palette::phosphor);
    for (int knob = 0; knob < 2; ++knob) {
        painter.setPen(QPen(palette::beigeDark, 1));
        painter.setBrush(palette::beige.darker(110));
        // Knobs are centred at right-74 and right-92, to the left of the LED at right-34.
        painter.drawEllipse(QPointF(body.right() - 74 - 18 * knob, chin), 5, 5);
    }
    painter.setPen(QPen(palette::beigeDark, 2));
    for (int slit = 0; slit < 6; ++slit) {
        // Six slits 8 apart, running from left+26 to left+66.
        const qreal x = body.left() + 26 + 8 * slit;
        painter.drawLine(QPointF(x, chin - 6), QPointF(x, chin + 6));
    }
    painter.restore();
}

void drawKeyboard(QPainter& painter, const QRectF& box) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal slant = 14;
    // The deck is a trapezoid, narrower at the top by `slant` on each side.
    const QPolygonF deck({box.topLeft() + QPointF(slant, 0), box.topRight() - QPointF(slant, 0),
                          box.bottomRight(), box.bottomLeft()});
    painter.setPen(QPen(palette::beigeDark, 1));
    painter.setBrush(plastic(box.topLeft(), box.bottomLeft()));
    painter.drawPolygon(deck);
    constexpr int kRows = 4;
    constexpr int kKeys = 17;
    for (int row = 0; row < kRows; ++row) {
        // `t` is the row's centre as a fraction of the height, so the inset follows the slanted
        // sides. Row 0 (t 0.125) is inset 18.25, row 3 (t 0.875) only 7.75, and each row splits
        // what is left into 17 equal pitches.
        const qreal t = (row + 0.5) / kRows;
        const qreal y = box.top() + 4 + row * (box.height() - 8) / kRows;
        const qreal inset = slant * (1 - t) + 6;
        const qreal pitch = (box.width() - 2 * inset) / kKeys;
        for (int key = 0; key < kKeys; ++key) {
            const QRectF cap(box.left() + inset + key * pitch + 1, y + 1, pitch - 2,
                             (box.height() - 8) / kRows - 2);
            // Caps are 2 smaller than the pitch, leaving 1 pixel gaps. Keys 4, 9 and 14 are
            // shaded, and each cap gets a 1 pixel dark line along its bottom.
            painter.fillRect(cap, key % 5 == 4 ? palette::beigeShade : palette::beigeLight);
            painter.fillRect(QRectF(cap.left(), cap.bottom() - 1, cap.width(), 1),
                             palette::beigeDark);
        }
    }
    painter.restore();
}

void drawMouse(QPainter& painter, const QRectF& box) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The cable leaves the top centre and curves up and left, ending 24 left of and 30 above the
    // box. It is drawn before the body so the body covers its start, and with no brush so the
    // curve is not filled.
    QPainterPath cable(QPointF(box.center().x(), box.top()));
    cable.cubicTo(box.center().x(), box.top() - 20, box.left() - 10, box.top() - 10,
                  box.left() - 24, box.top() - 30);
    painter.setPen(QPen(palette::beigeDark.darker(130), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(cable);
    painter.setPen(QPen(palette::beigeDark, 1));
    painter.setBrush(plastic(box.topLeft(), box.bottomRight()));
    // A corner radius of width/2.2 is a little under half the width, which makes the ends almost
    // fully round.
    painter.drawRoundedRect(box, box.width() / 2.2, box.width() / 2.2);
    // A centre split runs from the top to 38% of the height, and a crossing line at that depth
    // closes off the two buttons.
    painter.drawLine(QPointF(box.center().x(), box.top() + 2),
                     QPointF(box.center().x(), box.top() + box.height() * 0.38));
    painter.drawLine(QPointF(box.left() + 2, box.top() + box.height() * 0.38),
                     QPointF(box.right() - 2, box.top() + box.height() * 0.38));
    painter.restore();
}

}  // namespace pictures
