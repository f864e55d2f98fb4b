/*
 * Supplies the drawing helpers every picture uses, all working in game pixels on images whose real
 * size is multiplied by one file-wide scale that setPictureScale sets and canvas reads, so the
 * scale has to be set before any picture is drawn. Randomness comes only from a Dice the caller
 * passes in, and each helper draws from it in a fixed order, so the same seed yields the same
 * pixels. blur runs three box passes over rows and then columns; paintGlow adds a blurred copy of
 * a layer under the layer itself, and fadeAround and clearAround cut a layer's alpha with a radial
 * mask. The remaining functions draw circuit traces, a floppy disk, a seven-segment digit and an
 * LED through a QPainter.
 */
#include "paint_kit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "palette.h"

namespace pictures {

int Dice::below(int n) {
    // n of zero or less gives 0; otherwise the remainder of a 32-bit draw, so below(6) is 0 to 5.
    return n <= 0 ? 0 : static_cast<int>(engine_() % static_cast<unsigned>(n));
}

double Dice::unit() {
    // The engine yields 32-bit values, so dividing by 2^32 gives a number from 0 up to, but not
    // including, 1.
    return static_cast<double>(engine_()) / 4294967296.0;
}

namespace {

// Read by every canvas call; setPictureScale must run before a picture is drawn for the new scale
// to apply.
int scale = 1;

}  // namespace

void setPictureScale(int newScale) {
    scale = newScale;
}

QImage canvas(QSize size, QImage::Format format) {
    // A 100 × 50 canvas at scale 2 holds 200 × 100 pixels, and the pixel ratio of 2 lets painters
    // keep using 100 × 50 coordinates.
    QImage image(size * scale, format);
    image.setDevicePixelRatio(scale);
    return image;
}

QColor withAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

QImage blankLayer(QSize size) {
    QImage layer = canvas(size, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    return layer;
}

void addGrain(QImage& image, Dice& dice, int amplitude) {
    // The block is the pixel ratio: at scale 2 each 2 × 2 block shares one shift.
    const int block = static_cast<int>(image.devicePixelRatio());
    for (int y = 0; y < image.height(); y += block) {
        for (int x = 0; x < image.width(); x += block) {
            // With amplitude 2, below(5) gives 0 to 4 and the shift runs from -2 to 2; the same
            // shift goes to red, green and blue, clamped to 0–255, and alpha stays as it is.
            const int shift = dice.below(2 * amplitude + 1) - amplitude;
            const auto nudge = [shift](int channel) { return std::clamp(channel + shift, 0, 255); };
            for (int row = y; row < std::min(y + block, image.height()); ++row) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
                for (int column = x; column < std::min(x + block, image.width()); ++column) {
                    const QRgb pixel = line[column];
                    line[column] = qRgba(nudge(qRed(pixel)), nudge(qGreen(pixel)),
                                         nudge(qBlue(pixel)), qAlpha(pixel));
                }
            }
        }
    }
}

namespace {

// One box-blur pass along a line of premultiplied pixels; outside the line counts as clear.
void blurLine(QRgb* first, int count, int stride, int radius, std::vector<QRgb>& copy) {
    // The line is copied first so the running sums read the original pixels while results
    // overwrite them in place.
    copy.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) copy[static_cast<size_t>(i)] = first[i * stride];
    std::array<int, 4> sum{};
    const auto add = [&](int index, int sign) {
        if (index < 0 || index >= count) return;
        const QRgb pixel = copy[static_cast<size_t>(index)];
        sum[0] += sign * qRed(pixel);
        sum[1] += sign * qGreen(pixel);
        sum[2] += sign * qBlue(pixel);
        sum[3] += sign * qAlpha(pixel);
    };
    // Preloads the window for pixel 0; indices below 0 add nothing, so with radius 2 only pixels
    // 0, 1 and 2 count.
    for (int i = -radius; i <= radius; ++i) add(i, 1);
    // The sum is always divided by the full window, so near the ends the missing pixels act as
    // clear and the result fades.
    const int window = 2 * radius + 1;
    for (int i = 0; i < count; ++i) {
        first[i * stride] =
            qRgba(sum[0] / window, sum[1] / window, sum[2] / window, sum[3] / window);
        // Slides the window one step: the pixel leaving on the left is taken out, the one entering
        // on the right is added.
        add(i - radius, -1);
        add(i + radius + 1, 1);
    }
}

}  // namespace

void blur(QImage& layer, int gameRadius) {
    // The radius is multiplied by the pixel ratio, so a radius of 7 spans 14 real pixels at scale
    // 2.
    const int radius = gameRadius * static_cast<int>(layer.devicePixelRatio());
    std::vector<QRgb> copy;
    // The pixels are walked as one run of width × height values; rows go along with stride 1,
    // columns down with stride width.
    auto* pixels = reinterpret_cast<QRgb*>(layer.bits());
    const int width = layer.width();
    const int height = layer.height();
    // Three box passes come close to a gaussian.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y) blurLine(pixels + y * width, width, 1, radius, copy);
        for (int x = 0; x < width; ++x) blurLine(pixels + x, height, width, radius, copy);
    }
}

void paintGlow(QPainter& painter, const QImage& layer, int radius, int strength) {
    QImage halo = layer;
    // The blur works on a copy, so the caller's layer keeps its sharp edges for the final draw.
    blur(halo, radius);
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    // Plus adds the halo's channels to what is below, capped at 255, so strength 2 lays the halo
    // on twice as bright.
    for (int i = 0; i < strength; ++i) painter.drawImage(0, 0, halo);
    painter.restore();
    // The sharp layer goes on last with normal blending, over its own glow.
    painter.drawImage(0, 0, layer);
}

namespace {

void maskLayer(QImage& layer, QPointF centre, qreal radius, int innerAlpha, int outerAlpha) {
    QRadialGradient mask(centre, radius);
    mask.setColorAt(0.0, QColor(0, 0, 0, innerAlpha));
    // The middle stop sits three quarters of the way to the inner alpha: for fadeAround (3 × 255 +
    // 0) / 4 = 191, for clearAround (0 + 255) / 4 = 63.
    mask.setColorAt(0.45, QColor(0, 0, 0, (innerAlpha * 3 + outerAlpha) / 4));
    mask.setColorAt(1.0, QColor(0, 0, 0, outerAlpha));
    QPainter painter(&layer);
    // DestinationIn keeps the layer's colours and multiplies its alpha by the mask's, so 255 keeps
    // a pixel and 0 clears it; past the radius the gradient pads with its outer value.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter.fillRect(layer.rect(), mask);
}

}  // namespace

void fadeAround(QImage& layer, QPointF centre, qreal radius) {
    maskLayer(layer, centre, radius, 255, 0);
}

void clearAround(QImage& layer, QPointF centre, qreal radius) {
    maskLayer(layer, centre, radius, 0, 255);
}

namespace {

// The eight directions a trace may run in, 45 degrees apart.
constexpr std::array<QPointF, 8> kHeadings{QPointF{1, 0},  QPointF{1, 1},  QPointF{0, 1},
                                           QPointF{-1, 1}, QPointF{-1, 0}, QPointF{-1, -1},
                                           QPointF{0, -1}, QPointF{1, -1}};

QPointF snapped(QPointF point) {
    // Rounds both coordinates to the nearest multiple of 4, e.g. (13, 6) becomes (12, 8).
    return {std::round(point.x() / 4.0) * 4.0, std::round(point.y() / 4.0) * 4.0};
}

void drawPad(QPainter& painter, QPointF at, const QColor& colour) {
    painter.setPen(QPen(colour, 1.6));
    painter.setBrush(palette::ink);
    painter.drawEllipse(at, 3.2, 3.2);
}

void drawOneTrace(QPainter& painter, const QRectF& area, Dice& dice, const QColor& colour) {
    QPointF at = snapped(
        {area.left() + dice.unit() * area.width(), area.top() + dice.unit() * area.height()});
    const QPointF start = at;
    // Only even headings at the start, so the first segment always runs along an axis.
    int heading = 2 * dice.below(4);
    QPainterPath path(at);
    const int turns = 2 + dice.below(3);
    for (int i = 0; i < turns; ++i) {
        // Lengths are multiples of 4 from 12 to 56, so from a snapped start every corner stays on
        // the 4-pixel grid; diagonal headings move the length along both axes.
        const double length = 4.0 * (3 + dice.below(12));
        at += kHeadings[static_cast<size_t>(heading)] * length;
        path.lineTo(at);
        // Adding 1 or 7 modulo 8 turns 45 degrees one way or the other from the previous segment.
        heading = (heading + (dice.below(2) == 0 ? 1 : 7)) % 8;
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    // Pads go on after the line so their ink-filled circles cover its ends.
    drawPad(painter, start, colour);
    drawPad(painter, at, colour);
}

}  // namespace

void drawTraces(QPainter& painter, const QRectF& area, Dice& dice, const QColor& colour,
                int count) {
    // save and restore leave the caller's render hints, pen and brush as they were.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < count; ++i) drawOneTrace(painter, area, dice, colour);
    painter.restore();
}

namespace {

QPainterPath floppyOutline(qreal u) {
    QPainterPath outline;
    // A 90 × 90 square in units of u, with the top-right corner cut off over 8 units and the other
    // corners rounded over 2.
    outline.moveTo(2 * u, 0);
    outline.lineTo(82 * u, 0);
    outline.lineTo(90 * u, 8 * u);
    outline.lineTo(90 * u, 88 * u);
    outline.quadTo(90 * u, 90 * u, 88 * u, 90 * u);
    outline.lineTo(2 * u, 90 * u);
    outline.quadTo(0, 90 * u, 0, 88 * u);
    outline.lineTo(0, 2 * u);
    outline.quadTo(0, 0, 2 * u, 0);
    return outline;
}

void drawShutter(QPainter& painter, qreal u, qreal pen) {
    QLinearGradient metal(0, 0, 0, 32 * u);
    metal.setColorAt(0, palette::silver);
    metal.setColorAt(1, palette::silver.darker(140));
    painter.setPen(QPen(palette::ink, pen));
    painter.setBrush(metal);
    painter.drawRect(QRectF(22 * u, 0, 44 * u, 32 * u));
    painter.setBrush(palette::ink);
    // The dark slot inside the shutter, in its right half.
    painter.drawRect(QRectF(46 * u, 6 * u, 11 * u, 21 * u));
}

void drawLabel(QPainter& painter, qreal u, qreal pen, const QColor& body) {
    const QRectF label(12 * u, 42 * u, 66 * u, 48 * u);
    painter.setPen(QPen(palette::ink, pen));
    painter.setBrush(palette::beigeLight);
    painter.drawRoundedRect(label, 3 * u, 3 * u);
    // The label's top band is a lighter shade of the disk's own colour.
    painter.fillRect(QRectF(label.left(), label.top(), label.width(), 7 * u), body.lighter(150));
    painter.setPen(QPen(palette::beigeShade, std::max(1.0, 1.5 * u)));
    for (int row = 0; row < 3; ++row) {
        const qreal y = label.top() + (17 + 9 * row) * u;
        painter.drawLine(QPointF(label.left() + 6 * u, y), QPointF(label.right() - 6 * u, y));
    }
}

}  // namespace

void drawFloppy(QPainter& painter, const QRectF& box, const QColor& body) {
    // Only the box's width sets the scale: u = width / 90, so a 74-wide box gives u ≈ 0.82, and
    // the disk is drawn as a square of that width.
    const qreal u = box.width() / 90.0;
    // Outline pens stay at least 1 pixel thick on small disks.
    const qreal pen = std::max(1.0, 1.4 * u);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The helpers draw from the origin; translating here places them in the box.
    painter.translate(box.topLeft());
    QLinearGradient plastic(0, 0, 90 * u, 90 * u);
    plastic.setColorAt(0, body.lighter(135));
    plastic.setColorAt(1, body.darker(135));
    painter.setPen(QPen(palette::ink, pen));
    painter.setBrush(plastic);
    painter.drawPath(floppyOutline(u));
    drawShutter(painter, u, pen);
    drawLabel(painter, u, pen, body);
    painter.fillRect(QRectF(3 * u, 80 * u, 6 * u, 6 * u), palette::ink);
    painter.restore();
}

void drawSevenSegment(QPainter& painter, const QRectF& cell, int digit, const QColor& lit,
                      const QColor& unlit) {
    // Segments a..g, bit 0 = a; one mask per digit.
    static constexpr std::array<int, 10> kMasks{0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const qreal t = cell.width() * 0.2;
    const qreal w = cell.width();
    const qreal h = cell.height();
    const qreal half = h / 2;
    // t is the segment thickness, a fifth of the cell width; the vertical segments split the
    // height at its middle, each half - 1.5 t tall.
    const std::array<QRectF, 7> segments{QRectF(t, 0, w - 2 * t, t),
                                         QRectF(w - t, t, t, half - 1.5 * t),
                                         QRectF(w - t, half + t / 2, t, half - 1.5 * t),
                                         QRectF(t, h - t, w - 2 * t, t),
                                         QRectF(0, half + t / 2, t, half - 1.5 * t),
                                         QRectF(0, t, t, half - 1.5 * t),
                                         QRectF(t, half - t / 2, w - 2 * t, t)};
    // Taken modulo 10, so 12 draws as 2. Bit i lights segment i in the order top, upper right,
    // lower right, bottom, lower left, upper left, middle: 0x06 for 1 sets bits 1 and 2, the two
    // right-hand segments.
    const int mask = kMasks[static_cast<size_t>(digit % 10)];
    for (size_t i = 0; i < segments.size(); ++i) {
        // Unlit segments are still filled, in the unlit colour.
        const QColor& colour = (mask >> i) & 1 ? lit : unlit;
        painter.fillRect(segments[i].translated(cell.topLeft()), colour);
    }
}

void drawLed(QPainter& painter, QPointF centre, qreal radius, const QColor& colour) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient halo(centre, radius * 3);
    // The halo takes only the colour's RGB and fades from alpha 110 at the centre to 0 at three
    // times the radius.
    halo.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), 110));
    halo.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(centre, radius * 3, radius * 3);
    // The bulb's highlight centre is shifted up and left by a third of the radius.
    QRadialGradient bulb(centre - QPointF(radius / 3, radius / 3), radius);
    bulb.setColorAt(0, colour.lighter(170));
    bulb.setColorAt(1, colour);
    painter.setPen(QPen(palette::ink, 0.8));
    painter.setBrush(bulb);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

}  // namespace pictures
