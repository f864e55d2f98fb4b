// Backgrounds of the small windows. The middle of each stays calm for the labels the game draws;
// every window gets one motif of its own, kept faint and near the edges.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "backdrop_kit.h"
#include "palette.h"
#include "picture_set.h"

namespace pictures {

namespace {

using Motif = void (*)(QPainter&, QSize, Dice&);

// One small window's background: its file name, pixel size, Dice seed and motif.
struct Dialog {
    const char* file;
    QSize size;
    unsigned seed;
    Motif motif;
};

// Maps fractions of the size to a point: (0, 0) is the top left, (1, 1) the bottom right, and (1,
// 0.5) on a 320 by 90 window gives (320, 45), the middle of its right edge.
QPointF corner(QSize size, qreal fx, qreal fy) {
    return {size.width() * fx, size.height() * fy};
}

void pauseMotif(QPainter& p, QSize s, Dice& dice) {
    drawCornerTraces(p, s, corner(s, 0, 0), 150, dice);
    drawCornerTraces(p, s, corner(s, 1, 1), 170, dice);
    p.setPen(QPen(withAlpha(palette::phosphor, 90), 1.5));
    p.setBrush(withAlpha(palette::phosphor, 34));
    // Two pause bars, each 16 by 52 and 26 apart, start 74 from the right. In the 360-wide window
    // they sit at x 286 and 312 and end 32 from the edge.
    for (int bar = 0; bar < 2; ++bar)
        p.drawRoundedRect(QRectF(s.width() - 74 + 26 * bar, 24, 16, 52), 4, 4);
}

void drawDipSwitches(QPainter& p, QPointF at, Dice& dice) {
    p.setPen(QPen(withAlpha(palette::ink, 160), 1));
    p.setBrush(withAlpha(palette::red.darker(260), 110));
    // The switch block is 122 by 34. Its eight slots are spaced 14 apart from 8 in, so the last
    // spans 106 to 115 and leaves 7 at the right.
    p.drawRoundedRect(QRectF(at, QSizeF(122, 34)), 3, 3);
    for (int i = 0; i < 8; ++i) {
        const QRectF slot(at.x() + 8 + 14 * i, at.y() + 6, 9, 22);
        p.fillRect(slot, withAlpha(palette::ink, 130));
        // One Dice draw per switch decides whether its 9-tall knob sits at the top or the bottom
        // of its 22-tall slot.
        const qreal knob = dice.below(2) == 0 ? slot.top() + 1 : slot.bottom() - 10;
        p.fillRect(QRectF(slot.left() + 1, knob, 7, 9), withAlpha(palette::beige, 80));
    }
}

// Walks teeth * 4 points at equal angles. Through i % 4, the first two of every four lie on the
// outer radius and the next two on the inner, which gives flat-topped teeth; ten teeth make 40
// points, 9 degrees apart.
QPainterPath gearPath(QPointF centre, qreal outer, qreal inner, int teeth) {
    QPainterPath gear;
    const int corners = teeth * 4;
    for (int i = 0; i < corners; ++i) {
        const qreal angle = 2 * std::numbers::pi * i / corners;
        const qreal radius = (i % 4 < 2) ? outer : inner;
        const QPointF point = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        i == 0 ? gear.moveTo(point) : gear.lineTo(point);
    }
    gear.closeSubpath();
    // The path keeps QPainterPath's default odd-even fill, so this circle of 0.4 of the inner
    // radius (8 for an inner radius of 20) becomes a hole in the gear.
    gear.addEllipse(centre, inner * 0.4, inner * 0.4);
    return gear;
}

void optionsMotif(QPainter& p, QSize s, Dice& dice) {
    drawCornerTraces(p, s, corner(s, 0, 0), 140, dice);
    // The switch block sits 146 from the right and 52 from the bottom. In the 380 by 330 window it
    // spans (234, 278) to (356, 312).
    drawDipSwitches(p, QPointF(s.width() - 146, s.height() - 52), dice);
    p.setPen(QPen(withAlpha(palette::cyan, 70), 1.5));
    p.setBrush(withAlpha(palette::cyan, 18));
    p.drawPath(gearPath(QPointF(s.width() - 46, 46), 26, 20, 10));
}

void rankMotif(QPainter& p, QSize s, Dice& dice) {
    drawCornerTraces(p, s, corner(s, 0, 1), 160, dice);
    // Miter joins keep the chevron points sharp. There are three chevrons, 13 apart, each 48 wide
    // and 14 deep, centred 60 from the right.
    p.setPen(QPen(withAlpha(palette::amber, 150), 6, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    for (int stripe = 0; stripe < 3; ++stripe) {
        const qreal y = 26 + 13 * stripe;
        const qreal x = s.width() - 60;
        p.drawPolyline(QPolygonF({{x - 24, y}, {x, y + 14}, {x + 24, y}}));
    }
    const std::array<QPointF, 4> spots{QPointF(26, 28), QPointF(56, 16),
                                       QPointF(s.width() - 30, 98),
                                       QPointF(s.width() - 22, s.height() - 30)};
    for (const QPointF& spot : spots)
        drawSparkle(p, spot, 7 + dice.below(5), withAlpha(palette::amber, 150));
}

void drawConfetti(QPainter& p, QSize s, Dice& dice) {
    const std::array<QColor, 5> colours{palette::phosphor, palette::amber, palette::cyan,
                                        palette::red, palette::violet};
    // There are 900 attempts; the test below thins them out away from the frame so that the middle
    // stays clearer.
    for (int i = 0; i < 900; ++i) {
        const int x = dice.below(s.width());
        const int y = dice.below(s.height());
        // This is the distance to the nearest side: at (10, 200) in the 520 by 400 window it is
        // min(10, 200, 510, 200) = 10.
        const int edge = std::min({x, y, s.width() - x, s.height() - y});
        // A piece is dropped whenever the draw is below that distance. The farther in a point
        // lies, the more draws fall below it, so pieces near the rim survive most often.
        if (dice.below(54) < edge) continue;
        p.save();
        p.translate(x, y);
        // Each kept piece is rotated about its own position, then given a size, a colour and an
        // alpha of 110 or more from further draws.
        p.rotate(dice.below(180));
        p.fillRect(QRectF(-3, -1.5, 4 + dice.below(4), 2 + dice.below(2)),
                   withAlpha(colours[static_cast<size_t>(dice.below(5))], 110 + dice.below(90)));
        p.restore();
    }
}

void completeMotif(QPainter& p, QSize s, Dice& dice) {
    drawCornerTraces(p, s, corner(s, 1, 0), 180, dice);
    drawConfetti(p, s, dice);
    // The glow is a 180 square centred on the floppy, filled by a gradient that fades to alpha 0
    // at radius 90 so the square's corners don't show. At (70, 330) in the 520 by 400 window it
    // runs past the bottom edge.
    const QPointF disk(70, s.height() - 70);
    QRadialGradient glow(disk, 90);
    glow.setColorAt(0, withAlpha(palette::red, 70));
    glow.setColorAt(1, withAlpha(palette::red, 0));
    p.fillRect(QRectF(disk - QPointF(90, 90), QSizeF(180, 180)), glow);
    p.save();
    p.setOpacity(0.6);
    p.translate(disk);
    p.rotate(-12);
    // After the translate and rotate, the 80 by 80 floppy is centred on the glow, tilted 12
    // degrees, at 0.6 opacity.
    drawFloppy(p, QRectF(-40, -40, 80, 80), palette::red.darker(250));
    p.restore();
}

// Traces one closed outline in fractions of the box. The rim crosses the top from 0.18 to 0.82 of
// the width, and the bowl curves in to a stem between 0.45 and 0.55 at 58 percent of the height.
// The stem runs down to 78 percent, widens to a foot from 0.28 to 0.72 between 86 percent and the
// bottom, and the outline returns up the other side.
QPainterPath trophyPath(QRectF box) {
    const qreal w = box.width();
    const qreal h = box.height();
    QPainterPath cup;
    cup.moveTo(box.left() + 0.18 * w, box.top());
    cup.lineTo(box.left() + 0.82 * w, box.top());
    cup.cubicTo(box.left() + 0.82 * w, box.top() + 0.45 * h, box.left() + 0.62 * w,
                box.top() + 0.55 * h, box.left() + 0.55 * w, box.top() + 0.58 * h);
    cup.lineTo(box.left() + 0.55 * w, box.top() + 0.78 * h);
    cup.lineTo(box.left() + 0.72 * w, box.top() + 0.86 * h);
    cup.lineTo(box.left() + 0.72 * w, box.bottom());
    cup.lineTo(box.left() + 0.28 * w, box.bottom());
    cup.lineTo(box.left() + 0.28 * w, box.top() + 0.86 * h);
    cup.lineTo(box.left() + 0.45 * w, box.top() + 0.78 * h);
    cup.lineTo(box.left() + 0.45 * w, box.top() + 0.58 * h);
    cup.cubicTo(box.left() + 0.38 * w, box.top() + 0.55 * h, box.left() + 0.18 * w,
                box.top() + 0.45 * h, box.left() + 0.18 * w, box.top());
    cup.closeSubpath();
    return cup;
}

void hiscoresMotif(QPainter& p, QSize s, Dice& dice) {
    drawCornerTraces(p, s, corner(s, 0, 1), 170, dice);
    // The trophy box starts 104 from the right and 126 from the bottom: (336, 334) to (412, 430)
    // in the 440 by 460 window.
    const QRectF box(s.width() - 104, s.height() - 126, 76, 96);
    QLinearGradient gold(box.topLeft(), box.bottomRight());
    gold.setColorAt(0, withAlpha(palette::amber.lighter(120), 150));
    gold.setColorAt(0.5, withAlpha(palette::amber, 110));
    gold.setColorAt(1, withAlpha(palette::amber.darker(170), 90));
    p.setPen(QPen(withAlpha(palette::amber.lighter(130), 170), 1.5));
    p.setBrush(gold);
    p.drawPath(trophyPath(box));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(palette::amber, 150), 4));
    // The handles are half circles with a diameter of 0.3 of the width, 22.8 here, starting 6
    // below the rim. Qt angles start at three o'clock and run counter-clockwise in sixteenths, so
    // 90 plus 180 draws the left half and -90 plus 180 the right.
    const qreal handle = box.width() * 0.3;
    p.drawArc(QRectF(box.left(), box.top() + 6, handle, handle), 90 * 16, 180 * 16);
    p.drawArc(QRectF(box.right() - handle, box.top() + 6, handle, handle), -90 * 16, 180 * 16);
    drawSparkle(p, QPointF(28, 30), 9, withAlpha(palette::amber, 150));
    drawSparkle(p, QPointF(s.width() - 30, 30), 9, withAlpha(palette::amber, 150));
    drawSparkle(p, QPointF(48, 20), 5, withAlpha(palette::cyan, 80));
    drawSparkle(p, QPointF(s.width() - 50, 20), 5, withAlpha(palette::cyan, 80));
}

void drawChip(QPainter& p, const QRectF& body) {
    p.setPen(Qt::NoPen);
    for (int pin = 0; pin < 10; ++pin) {
        // The ten pins spread over the width less 16. For a body 98 wide the step is 82 / 9, about
        // 9.1, with the first pin 6 in from the left and the last ending 6 in from the right.
        const qreal x = body.left() + 6 + pin * (body.width() - 16) / 9;
        p.fillRect(QRectF(x, body.top() - 6, 4, 6), withAlpha(palette::silver, 110));
        p.fillRect(QRectF(x, body.bottom(), 4, 6), withAlpha(palette::silver, 110));
    }
    p.setPen(QPen(withAlpha(palette::ink, 200), 1));
    p.setBrush(withAlpha(QColor(24, 27, 34), 220));
    p.drawRoundedRect(body, 2, 2);
    p.setBrush(withAlpha(palette::ink, 220));
    // The notch is a circle of radius 5 centred on the left edge, so half of it bites into the
    // body. The smaller faint dot sits 12 in and 9 up from the lower left.
    p.drawEllipse(QPointF(body.left() + 2, body.center().y()), 5, 5);
    p.setBrush(withAlpha(palette::silver, 50));
    p.drawEllipse(QPointF(body.left() + 12, body.bottom() - 9), 3, 3);
}

void aboutMotif(QPainter& p, QSize s, Dice& dice) {
    drawCornerTraces(p, s, corner(s, 1, 0), 210, dice);
    drawCornerTraces(p, s, corner(s, 0, 1), 160, dice);
    drawChip(p, QRectF(s.width() - 136, 30, 98, 40));
}

void infoMotif(QPainter& p, QSize s, Dice& dice) {
    // All four corners get traces of radius 150; the int fractions 0 and 1 convert to corner's
    // qreal parameters.
    for (const auto& [fx, fy] :
         std::array<std::pair<int, int>, 4>{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}})
        drawCornerTraces(p, s, corner(s, fx, fy), 150, dice);
    const std::array<QColor, 3> leds{palette::phosphor, palette::amber, palette::red.darker(160)};
    // Three LEDs, 13 apart, start at x 20, 18 above the bottom.
    for (size_t i = 0; i < leds.size(); ++i)
        drawLed(p, QPointF(20 + 13 * static_cast<qreal>(i), s.height() - 18), 2.6, leds[i]);
}

void drawGlobe(QPainter& p, QPointF centre, qreal radius) {
    p.setPen(QPen(withAlpha(palette::cyan, 70), 1.5));
    p.setBrush(withAlpha(palette::cyan, 14));
    p.drawEllipse(centre, radius, radius);
    p.setBrush(Qt::NoBrush);
    // The meridians are ellipses at 0.25 and 0.6 of the radius across, plus the vertical line
    // through the centre.
    for (const qreal squeeze : {0.25, 0.6}) p.drawEllipse(centre, radius * squeeze, radius);
    p.drawLine(centre - QPointF(0, radius), centre + QPointF(0, radius));
    // The parallels lie half a radius above the equator, on it, and half a radius below. Each
    // half-length is the circle's chord, the radius times sqrt(0.75) or about 72.7 for radius 84,
    // so the lines end on the outline.
    for (const qreal height : {-0.5, 0.0, 0.5}) {
        const qreal half = radius * std::sqrt(1 - height * height);
        const qreal y = centre.y() + height * radius;
        p.drawLine(QPointF(centre.x() - half, y), QPointF(centre.x() + half, y));
    }
}

void choiceMotif(QPainter& p, QSize s, Dice& dice) {
    drawCornerTraces(p, s, corner(s, 0, 0), 140, dice);
    // The centre is 34 from the right and 20 from the bottom with radius 84. In the 360 by 200
    // window that is (326, 180), so only the upper left part of the globe lies inside the picture.
    drawGlobe(p, QPointF(s.width() - 34, s.height() - 20), 84);
    const std::array<QColor, 6> lamps{palette::phosphor, palette::phosphor,
                                      palette::amber,    palette::phosphorDim,
                                      palette::phosphor, palette::red.darker(170)};
    // Six lamps, 13 apart, start 96 in from the right; the last sits 31 from the edge.
    for (size_t i = 0; i < lamps.size(); ++i)
        drawLed(p, QPointF(s.width() - 96 + 13 * static_cast<qreal>(i), 20), 2.4, lamps[i]);
}

void progressMotif(QPainter& p, QSize s, Dice& dice) {
    // These are the points half way down each side; radius 80 on the 90-tall window covers its
    // full height.
    drawCornerTraces(p, s, corner(s, 0, 0.5), 80, dice);
    drawCornerTraces(p, s, corner(s, 1, 0.5), 80, dice);
    drawLed(p, QPointF(s.width() - 16, 14), 2.4, palette::phosphor);
}

// The table of small windows. Each motif's fixed offsets were placed against the size in its row.
constexpr std::array<Dialog, 9> kDialogs{{
    {"pause.jpg", {360, 220}, 11, pauseMotif},
    {"options.jpg", {380, 330}, 12, optionsMotif},
    {"rank.jpg", {400, 220}, 13, rankMotif},
    {"complete.jpg", {520, 400}, 14, completeMotif},
    {"hiscores.jpg", {440, 460}, 15, hiscoresMotif},
    {"about.jpg", {420, 360}, 16, aboutMotif},
    {"info.jpg", {640, 480}, 17, infoMotif},
    {"choice.jpg", {360, 200}, 18, choiceMotif},
    {"progress.jpg", {320, 90}, 19, progressMotif},
}};

// Field, motif, frame over the motif, then grain from the same Dice once the painter is closed.
QImage paintDialog(const Dialog& dialog) {
    Dice dice(dialog.seed);
    QImage image = calmField(dialog.size);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        dialog.motif(painter, dialog.size, dice);
        drawPanelFrame(painter, QRectF(QPointF(0, 0), dialog.size));
    }
    addGrain(image, dice, 2);
    return image;
}

}  // namespace

PictureSet dialogBackdrops() {
    PictureSet set;
    // The output follows table order.
    for (const Dialog& dialog : kDialogs) set.push_back({dialog.file, paintDialog(dialog)});
    return set;
}

}  // namespace pictures
