// The eight system gauges: LED bars of 41 segments, 369 pixels long, each in a hue of its own
// that brightens towards the full end, and the unlit cover that hides the part not reached.
#include <QLinearGradient>
#include <algorithm>
#include <array>
#include <vector>

#include "paint_kit.h"
#include "palette.h"
#include "picture_set.h"

namespace pictures {

namespace {

// The bar is kLength by kHeight with one segment every kPitch pixels: 369 / 9 = 41 segments with
// nothing left over.
constexpr int kLength = 369;
constexpr int kHeight = 18;
constexpr int kPitch = 9;
constexpr int kSegments = kLength / kPitch;
const QColor kGround(5, 8, 15);
const QColor kRim(28, 37, 53);

// A straight per-channel mix: t 0 gives a and t 1 gives b. Alpha is not mixed; fromRgbF makes the
// result opaque.
QColor blend(const QColor& a, const QColor& b, qreal t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

QColor colourAt(const std::vector<QColor>& stops, qreal t) {
    const qreal scaled = t * static_cast<qreal>(stops.size() - 1);
    const auto index = std::min(static_cast<size_t>(scaled), stops.size() - 2);
    return blend(stops[index], stops[index + 1], scaled - static_cast<qreal>(index));
}

QRectF segment(int index) {
    // Segment i is 7 by 12, starting at x 9i + 1 and y 3. The last, index 40, ends at column 367,
    // just inside the right rim at 368.
    return QRectF(index * kPitch + 1, 3, kPitch - 2, kHeight - 6);
}

void paintGround(QPainter& p, bool leftRim) {
    p.fillRect(QRect(0, 0, kLength, kHeight), kGround);
    p.setPen(kRim);
    p.drawLine(0, 0, kLength - 1, 0);
    p.drawLine(0, kHeight - 1, kLength - 1, kHeight - 1);
    p.drawLine(kLength - 1, 0, kLength - 1, kHeight - 1);
    // Only the gauge gets the left rim line; the cover is painted without it.
    if (leftRim) p.drawLine(0, 0, 0, kHeight - 1);
}

void paintLitSegment(QPainter& p, const QRectF& box, const QColor& colour) {
    p.fillRect(box.adjusted(-1, -1, 1, 1), withAlpha(colour, 60));
    QLinearGradient body(box.topLeft(), box.bottomLeft());
    body.setColorAt(0, colour.lighter(150));
    body.setColorAt(0.45, colour);
    body.setColorAt(1, colour.darker(160));
    p.fillRect(box, body);
    p.fillRect(QRectF(box.left() + 1, box.top() + 1, box.width() - 2, 1),
               QColor(255, 255, 255, 90));
}

QImage paintGauge(const std::vector<QColor>& stops) {
    QImage image = canvas({kLength, kHeight}, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    paintGround(p, true);
    for (int i = 0; i < kSegments; ++i)
        paintLitSegment(p, segment(i), colourAt(stops, i / static_cast<qreal>(kSegments - 1)));
    return image;
}

QImage paintCover() {
    QImage image = canvas({kLength, kHeight}, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    paintGround(p, false);
    for (int i = 0; i < kSegments; ++i) {
        const QRectF box = segment(i);
        QLinearGradient body(box.topLeft(), box.bottomLeft());
        body.setColorAt(0, QColor(30, 38, 50));
        body.setColorAt(1, QColor(14, 18, 25));
        p.fillRect(box, body);
    }
    return image;
}

std::vector<QColor> ramp(const QColor& hue) {
    // Three stops run from dark to the full hue, so each bar brightens toward its end; the heat
    // gauge below passes four stops of its own instead.
    return {hue.darker(220), hue.darker(140), hue};
}

}  // namespace

PictureSet gaugePictures() {
    const std::array<std::pair<QString, std::vector<QColor>>, 8> gauges{{
        {"gauge_cpu.png", ramp(QColor(64, 200, 255))},
        {"gauge_modem.png", ramp(palette::amber)},
        {"gauge_os.png", ramp(QColor(90, 130, 255))},
        {"gauge_soft.png", ramp(palette::violet)},
        {"gauge_antivirus.png", ramp(palette::phosphor)},
        {"gauge_ram.png", ramp(QColor(255, 96, 176))},
        {"gauge_protection.png", ramp(QColor(255, 216, 64))},
        {"gauge_heat.png",
         {QColor(40, 220, 90), QColor(240, 230, 60), QColor(255, 140, 30), QColor(240, 40, 30)}},
    }};
    PictureSet set;
    for (const auto& [file, stops] : gauges) set.push_back({file, paintGauge(stops)});
    // The cover is appended after the eight gauges.
    set.push_back({"gauge_cover.png", paintCover()});
    return set;
}

}  // namespace pictures
