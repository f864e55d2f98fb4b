// Backgrounds of the daily-life windows: the job board, the home shop, the eatery and the
// night out. Each keeps the calm field of the other windows and puts one motif of its own where
// the controls leave room.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <numbers>

#include "backdrop_kit.h"
#include "palette.h"
#include "picture_set.h"

namespace pictures {

namespace {

using Motif = void (*)(QPainter&, QSize, Dice&);

// One background: its file name, pixel size, Dice seed and motif.
struct Backdrop {
    const char* file;
    QSize size;
    unsigned seed;
    Motif motif;
};

// A briefcase in the gap between the two buttons at the bottom, clear of the job rows above.
void jobsMotif(QPainter& p, QSize s, Dice& dice) {
    drawCornerTraces(p, s, QPointF(0, 0), 150, dice);
    // The case is centred across the width with its bottom 18 pixels above the image bottom. For
    // 560 by 440 it sits at (236, 372), sized 88 by 50.
    const QRectF body(s.width() / 2.0 - 44, s.height() - 68, 88, 50);
    p.setPen(QPen(withAlpha(palette::amber, 120), 2));
    p.setBrush(withAlpha(palette::amber.darker(300), 90));
    // The handle is drawn first, 11 above the body and 14 tall, so the body covers its lower 3
    // pixels.
    p.drawRoundedRect(QRectF(body.center().x() - 16, body.top() - 11, 32, 14), 4, 4);
    p.drawRoundedRect(body, 7, 7);
    // The strap runs 18 below the lid, and the clasp, from 13 to 23 below the top, straddles it.
    p.drawLine(QPointF(body.left(), body.top() + 18), QPointF(body.right(), body.top() + 18));
    p.setBrush(withAlpha(palette::amber, 140));
    p.drawRect(QRectF(body.center().x() - 6, body.top() + 13, 12, 10));
    // The sparkles sit left of the case, above its right corner and beside its lower right, all at
    // radius 5.
    const QPointF sparkles[] = {{body.left() - 24, body.top() + 6},
                                {body.right() + 22, body.top() - 2},
                                {body.right() + 34, body.bottom() - 6}};
    for (const QPointF& at : sparkles) drawSparkle(p, at, 5, withAlpha(palette::phosphor, 90));
}

// A key and a little roof, top right above the pages.
void housesMotif(QPainter& p, QSize s, Dice& dice) {
    drawCornerTraces(p, s, QPointF(0, s.height()), 170, dice);
    drawCornerTraces(p, s, QPointF(s.width(), 0), 120, dice);
    p.setPen(QPen(withAlpha(palette::amber, 130), 2.5));
    p.setBrush(Qt::NoBrush);
    // The key lies flat: a bow ring of radius 10, a shaft from the ring's rim to 70 right of its
    // centre, and two teeth, 10 and 8 long, hanging at 56 and 66.
    const QPointF bow(60, s.height() - 26);
    p.drawEllipse(bow, 10, 10);
    p.drawLine(bow + QPointF(10, 0), bow + QPointF(70, 0));
    p.drawLine(bow + QPointF(56, 0), bow + QPointF(56, 10));
    p.drawLine(bow + QPointF(66, 0), bow + QPointF(66, 8));
    p.setPen(QPen(withAlpha(palette::cyan, 90), 2));
    // The roof is an open outline, walls and gable without a floor, 44 wide and 32 tall above its
    // base point.
    const QPointF roof(200, s.height() - 20);
    p.drawPolyline(
        QPolygonF({roof + QPointF(-22, 0), roof + QPointF(-22, -16), roof + QPointF(0, -32),
                   roof + QPointF(22, -16), roof + QPointF(22, 0)}));
}

// A steaming plate with a fork and a knife, on the right.
void foodMotif(QPainter& p, QSize s, Dice& dice) {
    drawCornerTraces(p, s, QPointF(0, s.height()), 120, dice);
    // The plate centre is 84 from the right and 20 below the middle, (376, 170) in the 460 by 300
    // window. The rim radius is 56 and the well radius 38.
    const QPointF plate(s.width() - 84, s.height() / 2.0 + 20);
    // The gradient centre is shifted up and left so the china looks lit from there.
    QRadialGradient china(plate - QPointF(10, 10), 70);
    china.setColorAt(0, withAlpha(palette::beigeLight, 170));
    china.setColorAt(1, withAlpha(palette::beigeShade, 120));
    p.setPen(QPen(withAlpha(palette::beigeLight, 160), 2));
    p.setBrush(china);
    p.drawEllipse(plate, 56, 56);
    p.setBrush(withAlpha(palette::beige, 90));
    p.drawEllipse(plate, 38, 38);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(palette::amber.darker(130), 200));
    p.drawEllipse(plate + QPointF(-10, -4), 16, 11);
    p.setBrush(withAlpha(palette::red, 190));
    p.drawEllipse(plate + QPointF(12, 6), 9, 9);
    p.setBrush(withAlpha(QColor(70, 170, 70), 200));
    p.drawEllipse(plate + QPointF(4, -14), 7, 5);
    p.setPen(QPen(withAlpha(palette::silver, 170), 3, Qt::SolidLine, Qt::RoundCap));
    // The fork and knife stand 70 to either side of the centre, just outside the rim of 56. The
    // fork shaft runs from 40 above to 50 below, with its three tines at -4, 0 and 4 between 56
    // and 40 above.
    const qreal forkX = plate.x() - 70;
    p.drawLine(QPointF(forkX, plate.y() - 40), QPointF(forkX, plate.y() + 50));
    for (int tine = -1; tine <= 1; ++tine) {
        p.drawLine(QPointF(forkX + 4 * tine, plate.y() - 56),
                   QPointF(forkX + 4 * tine, plate.y() - 40));
    }
    // The knife is a single line over the whole span, from 56 above to 50 below.
    const qreal knifeX = plate.x() + 70;
    p.drawLine(QPointF(knifeX, plate.y() - 56), QPointF(knifeX, plate.y() + 50));
    p.setPen(QPen(withAlpha(Qt::white, 70), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int wisp = -1; wisp <= 1; ++wisp) {
        QPainterPath steam;
        // The wisps start 64 above the centre, 8 over the rim, spaced 14 apart. Each curve sways
        // left, then right, and ends 36 higher, straight above its start.
        const QPointF base = plate + QPointF(14 * wisp, -64);
        steam.moveTo(base);
        steam.cubicTo(base + QPointF(-8, -12), base + QPointF(8, -22), base + QPointF(0, -36));
        p.drawPath(steam);
    }
}

// A mirror ball over a dance floor of coloured lights, on the right.
void funMotif(QPainter& p, QSize s, Dice& dice) {
    drawCornerTraces(p, s, QPointF(0, 0), 110, dice);
    const std::array<QColor, 4> lights{palette::violet, palette::phosphor, palette::amber,
                                       palette::cyan};
    // The ball is 80 from the right: (380, 74) in the 460-wide window.
    const QPointF ball(s.width() - 80, 74);
    for (std::size_t i = 0; i < lights.size(); ++i) {
        // spread runs -0.6, -0.2, 0.2 and 0.6. Times 220, its sine puts the beam bottoms about
        // -124, -44, 44 and 124 from the ball and 230 below it, each 40 wide.
        const qreal spread = -0.6 + 0.4 * static_cast<qreal>(i);
        QPainterPath beam;
        beam.moveTo(ball);
        beam.lineTo(ball + QPointF(std::sin(spread) * 220 - 20, 230));
        beam.lineTo(ball + QPointF(std::sin(spread) * 220 + 20, 230));
        beam.closeSubpath();
        p.setPen(Qt::NoPen);
        // The beams are drawn before the ball, so the ball hides their shared apex.
        p.setBrush(withAlpha(lights[i], 34));
        p.drawPath(beam);
    }
    p.setPen(QPen(withAlpha(palette::silver, 160), 1));
    // The string runs from 60 to 30 above the centre and ends on the top of the ball, whose radius
    // is 30.
    p.drawLine(ball - QPointF(0, 60), ball - QPointF(0, 30));
    QRadialGradient shine(ball - QPointF(10, 10), 34);
    shine.setColorAt(0, withAlpha(Qt::white, 220));
    shine.setColorAt(1, withAlpha(palette::steel, 200));
    p.setBrush(shine);
    p.drawEllipse(ball, 30, 30);
    p.setPen(QPen(withAlpha(palette::steelDark, 150), 1));
    // There are five bands at 10-pixel steps. half is the chord of the radius-30 circle at that
    // height, so the parallels end on the outline: 30 at the centre, about 28.3 at ±10 and 22.4 at
    // ±20. The ellipses of x radius 0, 10 and 20 are the meridians; all but the middle one are
    // drawn twice, once for each sign of line.
    for (int line = -2; line <= 2; ++line) {
        const qreal y = ball.y() + 10 * line;
        const qreal half = std::sqrt(900 - 100.0 * line * line);
        p.drawLine(QPointF(ball.x() - half, y), QPointF(ball.x() + half, y));
        p.drawEllipse(ball, std::abs(10.0 * line), 30);
    }
    // Fourteen sparkles are placed by the Dice, from 180 in at the right and 150 down from the
    // top. Each takes its position, size and colour from further draws.
    for (int i = 0; i < 14; ++i) {
        const QPointF spot(s.width() - 180 + dice.below(170), 150 + dice.below(s.height() - 170));
        drawSparkle(p, spot, 3 + dice.below(4),
                    withAlpha(lights[static_cast<std::size_t>(dice.below(4))], 150));
    }
}

// Picture names, pixel sizes, Dice seeds and motifs. Each motif's fixed offsets were placed
// against the size in its row.
constexpr std::array<Backdrop, 4> kBackdrops{{
    {"jobs.jpg", {560, 440}, 31, jobsMotif},
    {"houses.jpg", {600, 470}, 32, housesMotif},
    {"food.jpg", {460, 300}, 33, foodMotif},
    {"fun.jpg", {460, 320}, 34, funMotif},
}};

// The order matches the other backdrops: field, motif, frame over the motif, then grain once the
// painter is closed.
QImage paintBackdrop(const Backdrop& backdrop) {
    Dice dice(backdrop.seed);
    QImage image = calmField(backdrop.size);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        backdrop.motif(painter, backdrop.size, dice);
        drawPanelFrame(painter, QRectF(QPointF(0, 0), backdrop.size));
    }
    addGrain(image, dice, 2);
    return image;
}

}  // namespace

PictureSet dailyLifeBackdrops() {
    PictureSet set;
    for (const Backdrop& backdrop : kBackdrops)
        set.push_back({backdrop.file, paintBackdrop(backdrop)});
    return set;
}

}  // namespace pictures
