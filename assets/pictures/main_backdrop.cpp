// Background of the main window. The upper 485 pixels are what the compact window shows; the
// lower part holds the system gauges and looks like the brushed front of a rack unit.
#include "backdrop_kit.h"
#include "palette.h"
#include "picture_set.h"

namespace pictures {

namespace {

constexpr int kWidth = 800;
constexpr int kCompactHeight = 485;
// The full picture is 728 tall, so the part below the compact window is 243 pixels.
constexpr int kTallHeight = 728;

QImage upperPart(Dice& dice) {
    const QSize size(kWidth, kCompactHeight);
    QImage part = calmField(size);
    QPainter painter(&part);
    painter.setRenderHint(QPainter::Antialiasing);
    drawCornerTraces(painter, size, QPointF(0, 0), 230, dice);
    drawCornerTraces(painter, size, QPointF(kWidth, 0), 230, dice);
    drawCornerTraces(painter, size, QPointF(0, kCompactHeight), 170, dice);
    drawCornerTraces(painter, size, QPointF(kWidth, kCompactHeight), 170, dice);
    drawPanelFrame(painter, QRectF(QPointF(0, 0), size));
    return part;
}

void brush(QPainter& painter, QSize size, Dice& dice) {
    // Every second row gets a faint bluish line with alpha 3 to 8, the brushed streaks.
    for (int y = 0; y < size.height(); y += 2)
        painter.fillRect(0, y, size.width(), 1, QColor(150, 170, 210, 3 + dice.below(6)));
}

QImage lowerPart(Dice& dice) {
    const QSize size(kWidth, kTallHeight - kCompactHeight);
    QImage part = calmField(size);
    QPainter painter(&part);
    // The steel tint goes first so the streaks and traces sit on top of it.
    painter.fillRect(part.rect(), withAlpha(palette::steelDark, 70));
    brush(painter, size, dice);
    painter.setRenderHint(QPainter::Antialiasing);
    drawCornerTraces(painter, size, QPointF(0, size.height()), 150, dice);
    drawCornerTraces(painter, size, QPointF(kWidth, size.height()), 150, dice);
    drawPanelFrame(painter, QRectF(QPointF(0, 0), size));
    // One screw 16 pixels in from each corner.
    for (const QPointF screw :
         {QPointF(16, 16), QPointF(kWidth - 16, 16), QPointF(16, size.height() - 16),
          QPointF(kWidth - 16, size.height() - 16)})
        drawScrew(painter, screw);
    return part;
}

}  // namespace

PictureSet mainBackdrop() {
    // One seed drives the upper part, the lower part and the grain in this order; drawing them in
    // another order changes the picture.
    Dice dice(7);
    QImage image = canvas({kWidth, kTallHeight}, QImage::Format_RGB32);
    {
        // The painter ends at the brace, so it is done with the image before addGrain writes to
        // its pixels.
        QPainter painter(&image);
        painter.drawImage(0, 0, upperPart(dice));
        // The lower part starts right where the compact window ends.
        painter.drawImage(0, kCompactHeight, lowerPart(dice));
    }
    addGrain(image, dice, 2);
    return {{"main.jpg", image}};
}

}  // namespace pictures
