/*
 * Sprite draws one picture scaled to fill its widget, and FrameStrip draws one frame cut from a
 * strip of equal-width frames. Both draw nothing while their picture is null. placeSideways and
 * showOrHide return binder syncs that hold a reference to the widget, so the widget has to outlive
 * the sync.
 */
#include "sprites.h"

#include <QPainter>

namespace kremnedol {

Sprite::Sprite(QWidget& parent, Picture picture, const QRect& geometry)
    : QWidget(&parent), picture_(std::move(picture)) {
    setGeometry(geometry);
}

void Sprite::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture_.pixmap());
}

FrameStrip::FrameStrip(QWidget& parent, Picture strip, int frames, const QRect& geometry,
                       const char* name)
    : QWidget(&parent), strip_(std::move(strip)), frames_(frames) {
    setGeometry(geometry);
    setObjectName(name);
}

void FrameStrip::setFrame(int frame) {
    // Setting the same frame again asks for no repaint.
    if (frame == frame_) return;
    frame_ = frame;
    update();
}

void FrameStrip::paintEvent(QPaintEvent*) {
    if (strip_.isNull()) return;
    const QPixmap& strip = strip_.pixmap();
    // Integer division, so frames_ must be above zero: a 300 px strip of 4 frames gives 75 px
    // frames, and pixels left over at the right are never drawn.
    const int width = strip.width() / frames_;
    // Frames 0 and 1 both draw the first frame; frame 3 takes index 2, a source x of 2 × width.
    const int index = frame_ > 0 ? frame_ - 1 : 0;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), strip, QRect(index * width, 0, width, strip.height()));
}

ModelBinder::Sync placeSideways(QWidget& picture) {
    return [&picture](const ControlView& view) {
        // Only x follows the model; y stays where construction put it.
        picture.move(view.position, picture.y());
        picture.setVisible(view.visible);
    };
}

ModelBinder::Sync showOrHide(QWidget& widget) {
    return [&widget](const ControlView& view) { widget.setVisible(view.visible); };
}

}  // namespace kremnedol
