// The Internet windows: the providers' cables, the hackers' site, the virus alarm and the
// antivirus with its searching magnifier, drawn in eight frames that loop.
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

// Phone lines leaving the right edge, each ending in a modem lamp.
void providersMotif(QPainter& p, QSize s, Dice& dice) {
    // Traces grow from the lower-left corner; the four lines start at x 360, one every 40 pixels
    // from y 71, so the last starts at y 191.
    drawCornerTraces(p, s, QPointF(0, s.height()), 150, dice);
    for (int i = 0; i < 4; ++i) {
        const qreal y = 71 + 40 * i;
        QPainterPath line;
        line.moveTo(360, y);
        line.cubicTo(390, y, 392, y + 30 + 10 * i, s.width(), y + 50 + 12 * i);
        p.setPen(QPen(withAlpha(palette::cyan, 60), 2));
        p.drawPath(line);
        // The lamp sits on the line's left end; even lines get a green lamp and odd ones amber.
        drawLed(p, QPointF(360, y), 2.6, i % 2 == 0 ? palette::phosphor : palette::amber);
    }
}

// Falling green characters along the top edge, right of the heading.
void missionsMotif(QPainter& p, QSize s, Dice& dice) {
    drawCornerTraces(p, s, QPointF(s.width(), s.height()), 150, dice);
    QFont mono("DejaVu Sans Mono", 9);
    p.setFont(mono);
    // The literal's terminating zero is not a glyph, which is why the pick below uses
    // sizeof(glyphs) - 1, giving 15 choices.
    const char glyphs[] = "01<>/\\#$%&*{}[]";
    // Columns are 12 pixels apart and start at column 16; on the 600-wide window the bound is 600
    // / 12 - 6 = 44, so columns 16 to 43 run from x 198 to x 522.
    for (int column = 16; column < s.width() / 12 - 6; ++column) {
        // Each column draws its length and then one glyph per row, so every column's picks depend
        // on all the columns before it; a column is 2 to 7 glyphs long.
        const int length = 2 + dice.below(6);
        for (int row = 0; row < length; ++row) {
            // Glyphs fade down the column by 18 per row: 120, 102, 84 and so on, down to 12 on the
            // seventh row.
            const int alpha = 120 - row * 18;
            if (alpha <= 0) break;
            p.setPen(withAlpha(palette::phosphor, alpha));
            const char glyph = glyphs[dice.below(sizeof(glyphs) - 1)];
            p.drawText(QPointF(6 + column * 12, 12 + row * 11), QString(QChar(glyph)));
        }
    }
    // Three lamps 14 pixels apart, at x width - 60, width - 46 and width - 32.
    for (int i = 0; i < 3; ++i)
        drawLed(p, QPointF(s.width() - 60 + 14 * i, 26), 2.4, palette::phosphor);
}

// A bug drawn in red with its six legs, the virus the window warns about.
void drawBug(QPainter& p, QPointF centre, qreal size, int alpha) {
    // Every part uses the same alpha, so one number fades the whole bug.
    const QColor body = withAlpha(palette::red, alpha);
    p.setPen(QPen(body, size / 9, Qt::SolidLine, Qt::RoundCap));
    for (int side : {-1, 1}) {
        for (int leg = -1; leg <= 1; ++leg) {
            // Three legs per side, rooted a quarter of size out from the centre at -0.3, 0 and 0.3
            // of size vertically; with size 30 a root sits 7.5 pixels sideways and the leg reaches
            // 13.5 pixels further out.
            const QPointF root = centre + QPointF(side * size * 0.25, leg * size * 0.3);
            p.drawLine(root, root + QPointF(side * size * 0.45, leg * size * 0.25 - size * 0.05));
        }
        // One antenna per side, running outward and up from the top of the body.
        p.drawLine(centre + QPointF(side * size * 0.1, -size * 0.5),
                   centre + QPointF(side * size * 0.3, -size * 0.8));
    }
    QRadialGradient shell(centre, size * 0.5);
    shell.setColorAt(0, withAlpha(palette::red.lighter(140), alpha));
    shell.setColorAt(1, withAlpha(palette::red.darker(200), alpha));
    p.setBrush(shell);
    p.setPen(Qt::NoPen);
    // The shell is painted after the legs and covers their roots; the dark line below splits it
    // lengthwise.
    p.drawEllipse(centre, size * 0.32, size * 0.5);
    p.setPen(QPen(withAlpha(palette::ink, alpha), size / 14));
    p.drawLine(centre - QPointF(0, size * 0.45), centre + QPointF(0, size * 0.48));
}

void virusesMotif(QPainter& p, QSize s, Dice& dice) {
    // Hazard stripes along the bottom edge.
    p.save();
    // The clip keeps the slanted stripes inside a 14-pixel band at the bottom; save and restore
    // drop it again before the bugs are drawn.
    p.setClipRect(QRectF(0, s.height() - 14, s.width(), 14));
    // Each stripe is a parallelogram 12 pixels wide leaning 14 pixels to the right, one every 24
    // pixels; starting at -20 and running past width + 20 lets the slant reach both edges.
    for (int x = -20; x < s.width() + 20; x += 24) {
        QPainterPath stripe;
        stripe.moveTo(x, s.height());
        stripe.lineTo(x + 12, s.height());
        stripe.lineTo(x + 26, s.height() - 14);
        stripe.lineTo(x + 14, s.height() - 14);
        p.fillPath(stripe, withAlpha(palette::amber, 90));
    }
    p.restore();
    // Beside the button, clear of the texts above and below it.
    drawBug(p, QPointF(58, 98), 30, 110);
    drawBug(p, QPointF(s.width() - 58, 100), 26, 90);
    for (int i = 0; i < 6; ++i) {
        // Six faint small bugs land at random between x 20 and width - 21 and between y 126 and
        // 195.
        drawBug(p, QPointF(20 + dice.below(s.width() - 40), 126 + dice.below(70)), 10, 40);
    }
}

void antivirusMotif(QPainter& p, QSize s, Dice& dice) {
    drawCornerTraces(p, s, QPointF(s.width(), 0), 140, dice);
    drawCornerTraces(p, s, QPointF(0, s.height()), 110, dice);
    // A shield in the upper right.
    QPainterPath shield;
    // The outline is built around its upper middle point: 52 pixels across, 50 tall, with a curved
    // brow and a pointed base at top + (0, 50).
    const QPointF top(s.width() - 40, 84);
    shield.moveTo(top);
    shield.cubicTo(top + QPointF(16, 4), top + QPointF(24, 2), top + QPointF(26, 0));
    shield.lineTo(top + QPointF(24, 26));
    shield.quadTo(top + QPointF(14, 42), top + QPointF(0, 50));
    shield.quadTo(top + QPointF(-14, 42), top + QPointF(-24, 26));
    shield.lineTo(top + QPointF(-26, 0));
    shield.cubicTo(top + QPointF(-24, 2), top + QPointF(-16, 4), top);
    p.setPen(QPen(withAlpha(palette::phosphor, 90), 1.5));
    p.setBrush(withAlpha(palette::phosphor, 24));
    // The shift draws the shield 70 pixels higher, its top at y 14, and the opposite translate
    // afterwards puts the painter's transform back.
    p.translate(0, -70);
    p.drawPath(shield);
    p.translate(0, 70);
}

// One frame of the search: a magnifier circling over a tiny monitor whose lines it reads.
QImage scanFrame(int frame) {
    // Sizes are game pixels; canvas scales the image and sets its pixel ratio, so the coordinates
    // below hold at both scales.
    const QSize size(96, 72);
    QImage image = canvas(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The monitor.
    const QRectF screen(14, 8, 60, 42);
    p.setPen(QPen(palette::beigeShade, 2));
    p.setBrush(palette::beige);
    // The case is the screen grown by 4 on every side, drawn before the dark glass so only its
    // border shows.
    p.drawRoundedRect(screen.adjusted(-4, -4, 4, 4), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::screenDark);
    p.drawRect(screen);
    p.setBrush(palette::beigeShade);
    p.drawRect(QRectF(36, 54, 16, 6));
    p.drawRoundedRect(QRectF(26, 60, 36, 5), 2, 2);
    // Text lines on the screen; the one being read lights up.
    for (int line = 0; line < 5; ++line) {
        // The lit line follows frame % 5, so across the eight frames it goes 0, 1, 2, 3, 4, 0, 1,
        // 2.
        const bool read = line == frame % 5;
        p.setBrush(read ? palette::phosphor : palette::phosphorDim);
        // Line widths come from 18 + (13 × line) % 30: 18, 31, 44, 27 and 40 pixels.
        p.drawRect(
            QRectF(screen.left() + 5, screen.top() + 5 + line * 7, 18 + (line * 13) % 30, 3));
    }
    // The magnifier goes round once in eight frames.
    const qreal angle = 2 * std::numbers::pi * frame / 8;
    // The lens moves on an ellipse 16 wide and 9 tall around (48, 30); frame 2 gives angle π/2 and
    // puts it at (48, 39).
    const QPointF lens = QPointF(48, 30) + QPointF(std::cos(angle) * 16, std::sin(angle) * 9);
    p.setPen(QPen(palette::steelDark, 5, Qt::SolidLine, Qt::RoundCap));
    // The handle is drawn first so the glass covers its inner end.
    p.drawLine(lens + QPointF(8, 8), lens + QPointF(20, 20));
    p.setPen(QPen(palette::silver, 2.5));
    QRadialGradient glass(lens, 10);
    glass.setColorAt(0, withAlpha(palette::cyan, 90));
    glass.setColorAt(1, withAlpha(palette::cyan, 30));
    p.setBrush(glass);
    p.drawEllipse(lens, 10, 10);
    return image;
}

QImage tickMark() {
    QImage image = canvas({24, 24}, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(4, 13);
    tick.lineTo(10, 19);
    tick.lineTo(21, 5);
    // A wide faint stroke under a narrow bright one gives the tick a soft green edge.
    p.setPen(QPen(withAlpha(palette::phosphor, 90), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.setPen(QPen(palette::phosphor, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    return image;
}

}  // namespace

PictureSet internetPictures() {
    PictureSet set{
        {"providers.jpg", framedBackdrop({420, 300}, 41, providersMotif)},
        {"missions.jpg", framedBackdrop({600, 420}, 42, missionsMotif)},
        {"viruses.jpg", framedBackdrop({460, 230}, 43, virusesMotif)},
        {"antivirus.jpg", framedBackdrop({520, 320}, 44, antivirusMotif)},
        {"tick.png", tickMark()},
    };
    for (int frame = 0; frame < 8; ++frame) {
        // Frames follow the other pictures as scan1.png to scan8.png, the name counting from 1
        // while frame counts from 0.
        set.push_back({QStringLiteral("scan%1.png").arg(frame + 1), scanFrame(frame)});
    }
    return set;
}

}  // namespace pictures
