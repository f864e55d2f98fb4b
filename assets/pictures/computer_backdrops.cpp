// Backgrounds of the windows where the computer is upgraded: the hardware shop shows an opened
// hard disk and a memory module, the software shop a fan of floppies, the installation window a
// compact disc. The places the controls cover stay calm.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "backdrop_kit.h"
#include "palette.h"
#include "picture_set.h"

namespace pictures {

namespace {

void drawHardDisk(QPainter& p, const QRectF& box) {
    p.save();
    p.setPen(QPen(withAlpha(palette::silver, 120), 1.5));
    QLinearGradient cast(box.topLeft(), box.bottomRight());
    cast.setColorAt(0, withAlpha(palette::steel, 150));
    cast.setColorAt(1, withAlpha(palette::steelDark, 150));
    p.setBrush(cast);
    p.drawRoundedRect(box, 8, 8);
    // The platter sits at the left end of the box. For the 232 by 112 box of hardwareMotif, the
    // radius is 44.8 and the centre is (342, 484).
    const qreal radius = box.height() * 0.4;
    const QPointF centre(box.left() + box.height() * 0.5, box.center().y());
    QRadialGradient platter(centre, radius);
    platter.setColorAt(0, withAlpha(palette::silver, 150));
    platter.setColorAt(0.7, withAlpha(palette::cyan, 70));
    platter.setColorAt(1, withAlpha(palette::silver, 120));
    p.setBrush(platter);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(palette::ink, 90), 1));
    // Ring factors 0.35, 0.51, 0.67, 0.83 and 0.99 give five grooves; the next step, 1.15, ends
    // the loop.
    for (qreal ring = 0.35; ring < 1.0; ring += 0.16)
        p.drawEllipse(centre, radius * ring, radius * ring);
    p.setBrush(withAlpha(palette::ink, 180));
    p.drawEllipse(centre, radius * 0.18, radius * 0.18);
    // The head's arm swings in from the right corner.
    const QPointF pivot(box.right() - 26, box.bottom() - 24);
    p.setPen(QPen(withAlpha(palette::amber, 170), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pivot, centre + QPointF(radius * 0.55, -radius * 0.35));
    p.setPen(QPen(withAlpha(palette::ink, 200), 1.5));
    p.setBrush(withAlpha(palette::silver, 180));
    p.drawEllipse(pivot, 9, 9);
    p.restore();
}

void drawMemoryModule(QPainter& p, const QRectF& board, int chips) {
    p.save();
    p.setPen(QPen(withAlpha(palette::ink, 160), 1));
    p.setBrush(withAlpha(palette::trace.darker(150), 150));
    p.drawRoundedRect(board, 3, 3);
    // The chips share the board width less 6 pixels at each end. For a board 180 wide with 8
    // chips, each slot is 21 wide, and each chip is 17 by 14 after a 2-pixel gap on each side.
    const qreal chipWidth = (board.width() - 12) / chips;
    for (int i = 0; i < chips; ++i) {
        const QRectF chip(board.left() + 6 + i * chipWidth + 2, board.top() + 5, chipWidth - 4,
                          board.height() - 16);
        p.fillRect(chip, withAlpha(palette::ink, 200));
    }
    // Gold contacts repeat every 5 pixels along the bottom 7 pixels, from 4 in at the left to
    // short of 4 from the right.
    for (qreal x = board.left() + 4; x < board.right() - 4; x += 5)
        p.fillRect(QRectF(x, board.bottom() - 7, 3, 6), withAlpha(palette::amber, 150));
    p.restore();
}

void hardwareMotif(QPainter& p, QSize s, Dice& dice) {
    drawCornerTraces(p, s, QPointF(s.width(), 0), 120, dice);
    drawCornerTraces(p, s, QPointF(0, s.height()), 90, dice);
    // These fixed coordinates fit the 802 by 600 shop window: the disk spans x 286 to 518 and y
    // 428 to 540.
    drawHardDisk(p, QRectF(286, 428, 232, 112));
    drawMemoryModule(p, QRectF(340, 14, 180, 30), 8);
    drawScrew(p, QPointF(s.width() - 14, s.height() - 56));
    drawScrew(p, QPointF(14, 40));
}

void softwareMotif(QPainter& p, QSize s, Dice& dice) {
    drawCornerTraces(p, s, QPointF(0, s.height()), 110, dice);
    // There are four bodies, one for each floppy of the loop below; the loop count has to match.
    const QColor bodies[] = {palette::steel, palette::red.darker(200), palette::trace.darker(130),
                             palette::violet.darker(220)};
    for (int i = 0; i < 4; ++i) {
        p.save();
        // Each floppy steps 26 to the right and every other one drops 3 pixels, with rotations of
        // -8, -2, 4 and 10 degrees. In the 660-wide window the first starts at x 510.
        p.translate(s.width() - 150 + 26 * i, 8 + (i % 2) * 3);
        p.rotate(-8 + 6 * i);
        p.setOpacity(0.55);
        drawFloppy(p, QRectF(0, 0, 38, 38), bodies[i]);
        p.restore();
    }
    drawLed(p, QPointF(24, s.height() - 22), 2.6, palette::phosphor);
    drawLed(p, QPointF(38, s.height() - 22), 2.6, palette::amber);
}

void drawDisc(QPainter& p, QPointF centre, qreal radius) {
    QRadialGradient shine(centre, radius);
    shine.setColorAt(0.2, withAlpha(palette::silver, 140));
    shine.setColorAt(0.55, withAlpha(palette::violet, 90));
    shine.setColorAt(0.8, withAlpha(palette::cyan, 110));
    shine.setColorAt(1, withAlpha(palette::silver, 130));
    p.setPen(QPen(withAlpha(palette::silver, 160), 1.2));
    p.setBrush(shine);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(withAlpha(palette::night, 255));
    // Alpha 255 makes the centre hole solid, unlike the translucent face around it.
    p.drawEllipse(centre, radius * 0.16, radius * 0.16);
    p.setPen(QPen(withAlpha(Qt::white, 70), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF arc(centre - QPointF(radius * 0.7, radius * 0.7),
                     QSizeF(radius * 1.4, radius * 1.4));
    // drawArc takes sixteenths of a degree, which gives two glints, from 30 to 80 degrees and from
    // 210 to 250, on opposite sides of the centre.
    p.drawArc(arc, 30 * 16, 50 * 16);
    p.drawArc(arc, 210 * 16, 40 * 16);
}

void installMotif(QPainter& p, QSize s, Dice& dice) {
    drawCornerTraces(p, s, QPointF(0, s.height()), 70, dice);
    // This fixed position suits the 320 by 270 install window.
    drawDisc(p, QPointF(255, 132), 42);
    drawLed(p, QPointF(s.width() - 18, 18), 2.4, palette::phosphor);
}

struct Window {
    const char* file;
    QSize size;
    unsigned seed;
    void (*motif)(QPainter&, QSize, Dice&);
};

// Each entry is one picture: its file name, pixel size, the seed for its Dice and the motif that
// decorates it.
constexpr Window kWindows[] = {
    {"hardware.jpg", {802, 600}, 31, hardwareMotif},
    {"software.jpg", {660, 330}, 32, softwareMotif},
    {"install.jpg", {320, 270}, 33, installMotif},
};

// The motif comes before the frame, so the frame lies over any decoration that reaches the edges.
// The braces close the painter before addGrain uses the same Dice.
QImage paintWindow(const Window& window) {
    Dice dice(window.seed);
    QImage image = calmField(window.size);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        window.motif(painter, window.size, dice);
        drawPanelFrame(painter, QRectF(QPointF(0, 0), window.size));
    }
    addGrain(image, dice, 2);
    return image;
}

}  // namespace

PictureSet computerBackdrops() {
    PictureSet set;
    // The pictures come out in table order.
    for (const Window& window : kWindows) set.push_back({window.file, paintWindow(window)});
    return set;
}

}  // namespace pictures
