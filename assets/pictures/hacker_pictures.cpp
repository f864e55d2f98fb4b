// The hacker's windows: the laboratory's copy animation, the market with its silver discs and the
// people who walk up to the stall, the programming window and the BBS terminal.
#include <QConicalGradient>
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

// The copy animation has 26 frames, and copyFrame turns frame i into t = i / 26, so t runs from 0
// to 25/26 and never reaches 1. Frame 13 gives t = 0.5, the top of the sheet's arc.
constexpr int kCopyFrames = 26;
// Every frame is 176 x 88, so copyStrip lays them out in a strip 176 * 26 = 4576 pixels wide.
constexpr QSize kCopyFrame{176, 88};
// person() uses fixed coordinates inside this 96 x 190 box. The shoes reach y = 185, and the long
// hair and the hat stay inside the left and right edges.
constexpr QSize kPerson{96, 190};

QImage clearImage(QSize size) {
    QImage image = canvas(size, QImage::Format_ARGB32_Premultiplied);
    // The fill clears every pixel of whatever canvas returned, so the PNG sprites drawn on it keep
    // a see-through background.
    image.fill(Qt::transparent);
    return image;
}

// A compact disc seen from above, its rainbow sheen turned by `turn` (0..1).
void drawDisc(QPainter& p, QPointF centre, qreal radius, qreal turn) {
    // The start angle is 360 * turn degrees, so turn 0.25 rotates the sheen by a quarter, and turn
    // 1 looks the same as turn 0.
    QConicalGradient sheen(centre, 360 * turn);
    const QColor stops[] = {palette::silver, QColor(255, 170, 210), QColor(150, 210, 255),
                            palette::silver, QColor(190, 255, 190), QColor(255, 235, 150),
                            palette::silver};
    // The seven stops sit at 0, 1/6, ..., 1. Silver is at both ends, so no seam shows where the
    // conical gradient wraps around; it is also at 0.5.
    for (int i = 0; i < 7; ++i) sheen.setColorAt(i / 6.0, stops[i]);
    // Only discs of radius 10 or less get the thinner 0.8 outline. The 13.5 radius of disc.png
    // still gets 1.2.
    p.setPen(QPen(QColor(90, 96, 110), radius > 10 ? 1.2 : 0.8));
    p.setBrush(sheen);
    p.drawEllipse(centre, radius, radius);
    // The label ring at 34% of the radius and then the hole at 12% are each drawn over the one
    // before, so this order has to stay.
    p.setBrush(QColor(225, 228, 236));
    p.drawEllipse(centre, radius * 0.34, radius * 0.34);
    p.setBrush(QColor(40, 44, 56));
    p.drawEllipse(centre, radius * 0.12, radius * 0.12);
}

// A hard disk drive: the case, the platter and the head arm that swings with `swing` (0..1).
void drawHardDisk(QPainter& p, const QRectF& box, qreal swing, bool lit) {
    QLinearGradient metal(box.topLeft(), box.bottomRight());
    metal.setColorAt(0, QColor(150, 158, 176));
    metal.setColorAt(1, QColor(70, 78, 98));
    p.setPen(QPen(palette::ink, 1.2));
    p.setBrush(metal);
    p.drawRoundedRect(box, 5, 5);
    // The hub moves 8% of the width left and 4% of the height up from the centre, which leaves the
    // bottom-right corner free for the arm's pivot.
    const QPointF hub = box.center() + QPointF(-box.width() * 0.08, -box.height() * 0.04);
    const qreal platter = box.height() * 0.36;
    QRadialGradient shine(hub, platter);
    shine.setColorAt(0, QColor(236, 240, 248));
    shine.setColorAt(1, QColor(120, 128, 150));
    p.setBrush(shine);
    p.drawEllipse(hub, platter, platter);
    const QPointF pivot = box.bottomRight() + QPointF(-box.width() * 0.14, -box.height() * 0.18);
    // The angle runs from 0.95π at swing 0 to 1.17π at swing 1. At 0.95π the arm points left and a
    // little up (cos ≈ -0.99, y offset ≈ -0.16 of its length). At 1.17π it points left and
    // somewhat down.
    const qreal angle = std::numbers::pi * (0.95 + 0.22 * swing);
    // The sine is negated because screen y grows downward. The arm is 1.25 platter radii long, so
    // its tip crosses the platter.
    const QPointF tip = pivot + QPointF(std::cos(angle), -std::sin(angle)) * platter * 1.25;
    p.setPen(QPen(QColor(40, 44, 60), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(pivot, tip);
    drawLed(p, box.bottomLeft() + QPointF(10, -8), 2.6, lit ? palette::phosphor : palette::steel);
}

// One frame: a sheet of data leaves the disc, flies over an arc and drops into the drive.
QImage copyFrame(int frame) {
    const qreal t = static_cast<qreal>(frame) / kCopyFrames;
    QImage image = canvas(kCopyFrame, QImage::Format_ARGB32_Premultiplied);
    image.fill(palette::night);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette::frame, 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the 1 px border on pixel centres, so it stays sharp inside the
    // frame.
    p.drawRoundedRect(QRectF(0.5, 0.5, kCopyFrame.width() - 1, kCopyFrame.height() - 1), 6, 6);
    drawDisc(p, QPointF(38, 50), 27, t);
    // The arm follows a sine over the loop: it starts at 0.5, reaches 1 at t = 0.25 and 0 at t =
    // 0.75. frame % 4 < 2 keeps the LED lit for frames 0 and 1, dark for frames 2 and 3, and so
    // on.
    drawHardDisk(p, QRectF(110, 24, 56, 50), std::sin(t * 2 * std::numbers::pi) * 0.5 + 0.5,
                 frame % 4 < 2);

    const QPointF from(46, 38);
    const QPointF to(132, 40);
    // The sheet moves in a straight line from `from` to `to`. At t = 0.5 this gives (89, 39).
    const QPointF x = from + (to - from) * t;
    // The lift is sin(πt) * 30: zero at both ends and 30 at the middle. So at t = 0.5 the sheet
    // sits at (89, 9).
    const QPointF sheet(x.x(), x.y() - std::sin(t * std::numbers::pi) * 30);
    for (int trail = 1; trail <= 3; ++trail) {
        // Each trail dot lies 0.035 further back along the same arc. The clamp at 0 piles the dots
        // onto the start point in the first frames. Their alphas are 52, 34 and 16.
        const qreal back = std::max(0.0, t - trail * 0.035);
        const QPointF at = from + (to - from) * back;
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(palette::phosphor, 70 - trail * 18));
        p.drawEllipse(QPointF(at.x(), at.y() - std::sin(back * std::numbers::pi) * 30), 3, 3);
    }
    // save and restore keep the translate and rotate on the sheet alone; the next frame gets a new
    // painter in any case.
    p.save();
    p.translate(sheet);
    // The sheet tilts from -20° to almost +20° over the loop. The rectangle is centred on the
    // origin, so it turns about its own middle.
    p.rotate(-20 + 40 * t);
    p.setPen(QPen(palette::ink, 1));
    p.setBrush(palette::beigeLight);
    p.drawRect(QRectF(-8, -10, 16, 20));
    p.setPen(QPen(palette::steel, 1));
    for (int line = 0; line < 4; ++line)
        p.drawLine(QPointF(-5, -6 + 4 * line), QPointF(5, -6 + 4 * line));
    p.restore();
    return image;
}

QImage copyStrip() {
    // Frame i goes to x = 176 * i. Each frame fills its whole cell with night, so every pixel of
    // the strip gets painted.
    QImage strip = canvas({kCopyFrame.width() * kCopyFrames, kCopyFrame.height()},
                          QImage::Format_ARGB32_Premultiplied);
    QPainter p(&strip);
    for (int frame = 0; frame < kCopyFrames; ++frame)
        p.drawImage(frame * kCopyFrame.width(), 0, copyFrame(frame));
    return strip;
}

QImage discPicture() {
    // A disc of radius 13.5 centred in a 30 x 30 image leaves 1.5 px for the outline. Its sheen is
    // fixed at turn 0.15.
    QImage image = clearImage({30, 30});
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawDisc(p, QPointF(15, 15), 13.5, 0.15);
    return image;
}

// hackerPictures fills these fields by brace initialisation in this order: skin, coat, trousers,
// hair, hat, longHair, baton. Reordering them would swap colours or flags silently.
struct Figure {
    QColor skin;
    QColor coat;
    QColor trousers;
    QColor hair;
    enum class Hat { None, Cap, Felt, Police } hat;
    bool longHair = false;
    bool baton = false;
};

// drawHat keeps the pen the caller set. Only the Police case changes it, and it puts back the ink
// pen of width 1.4 that person() uses.
void drawHat(QPainter& p, const Figure& f, QPointF head) {
    switch (f.hat) {
        case Figure::Hat::None:
            break;
        case Figure::Hat::Cap:
            p.setBrush(f.coat.darker(130));
            // Qt gives angles in sixteenths of a degree, so 0 to 180 * 16 is the upper half of the
            // ellipse. The peak reaches out to the left (x - 22 to x - 4) because the figure faces
            // left.
            p.drawChord(QRectF(head.x() - 15, head.y() - 18, 30, 26), 0, 180 * 16);
            p.drawRoundedRect(QRectF(head.x() - 22, head.y() - 7, 18, 5), 2, 2);
            break;
        case Figure::Hat::Felt:
            p.setBrush(QColor(60, 44, 32));
            p.drawRoundedRect(QRectF(head.x() - 13, head.y() - 26, 26, 18), 5, 5);
            // The brim is drawn after the crown, so it covers the crown's lower edge.
            p.drawEllipse(QRectF(head.x() - 21, head.y() - 12, 42, 8));
            break;
        case Figure::Hat::Police:
            p.setBrush(QColor(38, 52, 84));
            p.drawRoundedRect(QRectF(head.x() - 17, head.y() - 26, 34, 15), 6, 6);
            p.setBrush(QColor(20, 24, 32));
            p.drawRoundedRect(QRectF(head.x() - 19, head.y() - 13, 38, 6), 3, 3);
            p.setBrush(QColor(240, 200, 70));
            p.drawEllipse(QPointF(head.x(), head.y() - 19), 3.5, 3.5);
            p.setPen(QPen(QColor(200, 40, 40), 2));
            p.drawLine(QPointF(head.x() - 16, head.y() - 14),
                       QPointF(head.x() + 16, head.y() - 14));
            p.setPen(QPen(palette::ink, 1.4));
            break;
    }
}

// A passer-by seen from the side, facing left towards the stall.
QImage person(const Figure& f) {
    // Parts are painted back to front: shoes, legs, body, arm and hand, neck, long hair, head,
    // face, hair cap, hat. Each later part hides the edges of the earlier ones.
    QImage image = clearImage(kPerson);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette::ink, 1.4));
    const QPointF head(46, 34);

    p.setBrush(QColor(20, 20, 24));
    p.drawRoundedRect(QRectF(28, 176, 24, 9), 4, 4);
    p.drawRoundedRect(QRectF(50, 176, 24, 9), 4, 4);
    p.setBrush(f.trousers);
    p.drawRoundedRect(QRectF(32, 118, 17, 62), 5, 5);
    p.drawRoundedRect(QRectF(52, 118, 17, 62), 5, 5);

    // The shoulder line bows up to the control point at y = 50. The sides widen from 30–70 to
    // 26–74, and the hem curves down to 134 in the middle.
    QPainterPath body;
    body.moveTo(30, 60);
    body.quadTo(50, 50, 70, 60);
    body.lineTo(74, 128);
    body.quadTo(50, 134, 26, 128);
    body.closeSubpath();
    // The gradient runs left to right, so the coat is lighter on the left side the figure faces
    // and darker behind.
    QLinearGradient cloth(QPointF(26, 0), QPointF(76, 0));
    cloth.setColorAt(0, f.coat.lighter(125));
    cloth.setColorAt(1, f.coat.darker(135));
    p.setBrush(cloth);
    p.drawPath(body);
    // Only the Police hat adds the buttons at y = 72, 85, 98, 111 and the dark belt band.
    if (f.hat == Figure::Hat::Police) {
        p.setBrush(QColor(240, 200, 70));
        for (int button = 0; button < 4; ++button)
            p.drawEllipse(QPointF(50, 72 + 13 * button), 2, 2);
        p.setBrush(QColor(30, 30, 34));
        p.drawRect(QRectF(28, 104, 46, 7));
    }

    p.setBrush(f.coat.darker(115));
    p.drawRoundedRect(QRectF(18, 66, 14, 50), 6, 6);
    p.setBrush(f.skin);
    p.drawEllipse(QPointF(25, 120), 6, 6);
    // The baton starts at the hand and slants down and left. The pen is reset afterwards so the
    // neck and head keep the ink outline.
    if (f.baton) {
        p.setPen(QPen(QColor(25, 25, 28), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(25, 122), QPointF(14, 152));
        p.setPen(QPen(palette::ink, 1.4));
    }

    p.setBrush(f.skin);
    // The neck is drawn before the head, so the head ellipse covers its top.
    p.drawRect(QRectF(41, 48, 10, 10));
    if (f.longHair) {
        p.setBrush(f.hair);
        // This rectangle spans head.x - 14 to head.x + 18 and reaches below the chin. It lies
        // behind the head, so the hair shows mostly at the back (right) and below.
        p.drawRoundedRect(QRectF(head.x() - 14, head.y() - 16, 32, 44), 12, 12);
    }
    p.setBrush(f.skin);
    p.drawEllipse(head, 15, 17);
    // The face features sit on the left half of the head because the figure faces left.
    p.drawEllipse(QPointF(head.x() - 15, head.y() + 3), 3, 4);
    p.setBrush(palette::ink);
    p.drawEllipse(QPointF(head.x() - 7, head.y() - 3), 1.8, 2);
    p.drawLine(QPointF(head.x() - 11, head.y() + 9), QPointF(head.x() - 5, head.y() + 9));
    // A hair cap is drawn when there is no hat or when the hair is long. For Cap and Felt with
    // short hair, the hat alone covers the top of the head.
    if (f.hat == Figure::Hat::None || f.longHair) {
        p.setBrush(f.hair);
        p.drawChord(QRectF(head.x() - 16, head.y() - 18, 32, 22), 0, 180 * 16);
    }
    drawHat(p, f, head);
    return image;
}

// A fan of discs to the right of the report, between the bars above and the buttons below.
void laboratoryMotif(QPainter& p, QSize s, Dice& dice) {
    drawCornerTraces(p, s, QPointF(s.width(), s.height()), 170, dice);
    drawCornerTraces(p, s, QPointF(0, s.height()), 120, dice);
    // At 30% opacity the three discs step 20 px right and 8 px up and turn their sheen 0, 0.15,
    // 0.3. With width 470 the centres are (372, 178), (392, 170), (412, 162). Opacity goes back to
    // 1 before the LED.
    p.setOpacity(0.3);
    for (int i = 0; i < 3; ++i)
        drawDisc(p, QPointF(s.width() - 98 + 20 * i, 178 - 8 * i), 30, 0.15 * i);
    p.setOpacity(1);
    drawLed(p, QPointF(s.width() - 18, 16), 2.4, palette::red);
}

void programmingMotif(QPainter& p, QSize s, Dice& dice) {
    drawCornerTraces(p, s, QPointF(s.width(), s.height()), 130, dice);
    // Qt matches a font by family name, so if this one is missing another face is used and the
    // text width may change.
    QFont mono("DejaVu Sans Mono", 9);
    p.setFont(mono);
    p.setPen(withAlpha(palette::phosphor, 40));
    const char* lines[] = {"begin", "  repeat", "    hack(x);", "  until done;", "end."};
    // The five lines are 16 px apart, start at y = 58 and are 118 px in from the right edge. Alpha
    // 40 keeps them faint behind the window's contents.
    for (int i = 0; i < 5; ++i) p.drawText(QPointF(s.width() - 118, 58 + 16 * i), lines[i]);
}

// The coordinates are in the market's 600 x 420 space. The posts run from y = 150 to 340, the
// awning spans x 110–410 in ten 30 px stripes, and the counter spans 124–402 by 254–338.
void drawStall(QPainter& p) {
    constexpr qreal kTop = 150;
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(116, kTop, 6, 190), QColor(70, 50, 34));
    p.fillRect(QRectF(400, kTop, 6, 190), QColor(70, 50, 34));
    for (int stripe = 0; stripe < 10; ++stripe) {
        const QColor colour = stripe % 2 == 0 ? QColor(176, 52, 46) : QColor(232, 220, 196);
        p.fillRect(QRectF(110 + 30 * stripe, kTop - 26, 30, 26), colour);
        p.setBrush(colour);
        // The pen is still NoPen from above, so each chord (the lower half, from 180° through
        // 180°) adds a scallop with no outline under its stripe.
        p.drawChord(QRectF(110 + 30 * stripe, kTop - 12, 30, 22), 180 * 16, 180 * 16);
    }
    QLinearGradient wood(QPointF(0, 252), QPointF(0, 338));
    wood.setColorAt(0, QColor(150, 104, 62));
    wood.setColorAt(1, QColor(92, 60, 36));
    p.setBrush(wood);
    p.setPen(QPen(QColor(50, 32, 20), 1.5));
    p.drawRect(QRectF(124, 254, 278, 84));
    p.setPen(QPen(QColor(60, 40, 26, 120), 1));
    // Three plank seams at y = 275, 296 and 317 split the 84 px counter into four equal boards.
    for (int plank = 1; plank < 4; ++plank)
        p.drawLine(QPointF(124, 254 + 21 * plank), QPointF(402, 254 + 21 * plank));
}

// The seller is drawn before the stall, so the counter from y = 254 hides the lower part of the
// body rectangle, which ends at 276.
void drawSeller(QPainter& p) {
    p.setPen(QPen(palette::ink, 1.4));
    p.setBrush(QColor(58, 72, 60));
    p.drawRoundedRect(QRectF(44, 196, 62, 80), 14, 14);
    p.setBrush(QColor(224, 182, 150));
    p.drawEllipse(QPointF(75, 180), 16, 18);
    p.setBrush(QColor(40, 40, 46));
    p.drawChord(QRectF(58, 160, 34, 26), 0, 180 * 16);
    p.setBrush(palette::ink);
    p.drawEllipse(QPointF(81, 178), 1.8, 2);
    p.drawEllipse(QPointF(70, 178), 1.8, 2);
    // A 140° arc starting at 200° traces the lower curve of the ellipse, which makes the mouth.
    p.drawArc(QRectF(68, 184, 14, 8), 200 * 16, 140 * 16);
}

void bbsOptionsMotif(QPainter& p, QSize s, Dice& dice) {
    drawCornerTraces(p, s, QPointF(s.width(), s.height()), 120, dice);
    // One entry is a dimmed red. The LEDs go 10 px apart down x = 24 from y = 110.
    const std::array<QColor, 4> lamps{palette::phosphor, palette::amber, palette::phosphor,
                                      palette::red.darker(170)};
    // A column in the margin left of the name box, which slides in beside it.
    for (size_t i = 0; i < lamps.size(); ++i)
        drawLed(p, QPointF(24, 110 + 10 * static_cast<qreal>(i)), 2.2, lamps[i]);
}

// A dark tube: faint scan lines and a glow towards the middle, for the BBS terminal.
QImage terminalBackground() {
    const QSize s(520, 270);
    // RGB32 has no alpha channel, so this background is fully opaque, unlike the ARGB sprites.
    QImage image = canvas(s, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    // The radius is 0.6 * 520 = 312. That is larger than the 293 px from the centre to a corner,
    // so the whole image lies inside the gradient and only the corners come near black.
    QRadialGradient glow(QPointF(s.width() / 2.0, s.height() / 2.0), s.width() * 0.6);
    glow.setColorAt(0, QColor(10, 22, 40));
    glow.setColorAt(1, QColor(0, 0, 0));
    p.fillRect(image.rect(), glow);
    p.setPen(QColor(0, 0, 0, 120));
    // Translucent black lines every third row (y = 0, 3, ..., 267, which makes 90 lines) darken
    // the glow into scan lines.
    for (int y = 0; y < s.height(); y += 3) p.drawLine(0, y, s.width(), y);
    p.setPen(QPen(QColor(40, 60, 140), 2));
    p.drawRect(QRectF(1, 1, s.width() - 2, s.height() - 2));
    return image;
}

QImage marketBackground() {
    const QSize s(600, 420);
    // One Dice with the fixed seed 41 supplies the stars, the building heights, the lit windows
    // and the grain, in that order of calls.
    Dice dice(41);
    QImage image = canvas(s, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(QPointF(0, 0), QPointF(0, 300));
    sky.setColorAt(0, QColor(10, 16, 40));
    sky.setColorAt(0.7, QColor(52, 46, 84));
    sky.setColorAt(1, QColor(120, 74, 70));
    p.fillRect(QRect(0, 0, s.width(), 300), sky);
    for (int star = 0; star < 40; ++star) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 230, 60 + dice.below(120)));
        p.drawEllipse(QPointF(dice.below(s.width()), dice.below(130)), 0.9, 0.9);
    }
    // Blocks start every 70 px from x = -10 and are 66 wide, leaving 4 px gaps. The last one runs
    // past the right edge. Ten window slots fill 4 columns, so rows 0 and 1 are full and row 2
    // holds two.
    for (int block = 0; block < 9; ++block) {
        const qreal left = block * 70 - 10;
        const qreal height = 90 + dice.below(90);
        p.setBrush(QColor(22, 24, 44));
        p.drawRect(QRectF(left, 300 - height, 66, height));
        for (int window = 0; window < 10; ++window) {
            // A window is painted only when the dice returns 0; otherwise the slot stays part of
            // the dark wall.
            if (dice.below(3) != 0) continue;
            p.setBrush(QColor(255, 210, 120, 120));
            p.drawRect(
                QRectF(left + 8 + 16 * (window % 4), 300 - height + 12 + 22 * (window / 4), 8, 10));
        }
    }
    QLinearGradient ground(QPointF(0, 300), QPointF(0, 420));
    ground.setColorAt(0, QColor(64, 60, 66));
    ground.setColorAt(1, QColor(30, 28, 34));
    // The ground starts at y = 286, 14 px above the block bottoms, so it covers their base. The
    // gradient only starts at 300, so the band above that takes its first colour.
    p.fillRect(QRect(0, 286, s.width(), 134), ground);
    p.setPen(QPen(QColor(90, 86, 92), 1));
    for (int tile = 0; tile < 16; ++tile)
        p.drawLine(QPointF(tile * 40, 300), QPointF(tile * 52 - 100, 420));

    QRadialGradient lamp(QPointF(548, 70), 120);
    lamp.setColorAt(0, QColor(255, 220, 140, 110));
    lamp.setColorAt(1, QColor(255, 220, 140, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(lamp);
    // The glow is drawn first, then the pole and then the lamp head, so the head sits bright on
    // top of both.
    p.drawEllipse(QPointF(548, 70), 120, 120);
    p.fillRect(QRectF(572, 70, 5, 230), QColor(26, 28, 34));
    p.setBrush(QColor(255, 232, 170));
    p.drawRoundedRect(QRectF(540, 62, 36, 12), 4, 4);

    drawSeller(p);
    drawStall(p);
    // The painter is ended before addGrain works on the image.
    p.end();
    addGrain(image, dice, 2);
    return image;
}

}  // namespace

// Every image is built as soon as this is called. The framed backdrops get seeds 31, 32 and 33.
PictureSet hackerPictures() {
    return {
        {"lab.jpg", framedBackdrop({470, 290}, 31, laboratoryMotif)},
        {"programming.jpg", framedBackdrop({380, 176}, 32, programmingMotif)},
        {"market.jpg", marketBackground()},
        {"bbs_options.jpg", framedBackdrop({230, 160}, 33, bbsOptionsMotif)},
        {"bbs.jpg", terminalBackground()},
        {"copy_anim.png", copyStrip()},
        {"disc.png", discPicture()},
        {"buyer1.png", person({QColor(236, 196, 160), QColor(52, 128, 82), QColor(46, 52, 90),
                               QColor(90, 60, 30), Figure::Hat::Cap})},
        {"buyer2.png", person({QColor(214, 170, 136), QColor(120, 84, 52), QColor(50, 50, 54),
                               QColor(40, 40, 40), Figure::Hat::Felt})},
        {"buyer3.png", person({QColor(242, 206, 176), QColor(184, 52, 70), QColor(40, 44, 70),
                               QColor(210, 150, 60), Figure::Hat::None, true})},
        {"policeman.png", person({QColor(226, 184, 150), QColor(54, 74, 118), QColor(40, 52, 84),
                                  QColor(50, 40, 30), Figure::Hat::Police, false, true})},
    };
}

}  // namespace pictures
