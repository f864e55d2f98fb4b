/*
 * Widgets that read their picture files only when first shown or painted, plus two syncs for the
 * model binder. LazyPicture loads once, on its first show event. FrameStrip reads its strip on
 * paint until that succeeds, then draws one equal-width slice per frame. placeSideways moves a
 * widget horizontally and sets its visibility; showOrHide sets visibility only.
 */
#include "lazy_pictures.h"

#include <QPainter>

#include "pictures.h"

namespace kremnedol {

LazyPicture::LazyPicture(QWidget& parent, std::filesystem::path folder, std::string file,
                         const QRect& geometry, const char* name)
    : QLabel(&parent), folder_(std::move(folder)), file_(std::move(file)) {
    setGeometry(geometry);
    setScaledContents(true);
    setAttribute(Qt::WA_TranslucentBackground);
    if (name) setObjectName(name);
}

void LazyPicture::showEvent(QShowEvent* event) {
    if (!loaded_) {
        setPixmap(loadPicture(folder_, file_.c_str()));
        loaded_ = true;
    }
    QLabel::showEvent(event);
}

FrameStrip::FrameStrip(QWidget& parent, std::filesystem::path folder, std::string file, int frames,
                       const QRect& geometry, const char* name)
    : QWidget(&parent), folder_(std::move(folder)), file_(std::move(file)), frames_(frames) {
    setGeometry(geometry);
    setObjectName(name);
}

void FrameStrip::setFrame(int frame) {
    if (frame == frame_) return;
    frame_ = frame;
    update();
}

void FrameStrip::paintEvent(QPaintEvent*) {
    if (strip_.isNull()) strip_ = loadPicture(folder_, file_.c_str());
    if (strip_.isNull()) return;
    // Frames count from 1: with a 600-pixel strip of 6 frames, each slice is 100 wide, and frame 3
    // draws x 200 to 299.
    const int width = strip_.width() / frames_;
    const int index = frame_ > 0 ? frame_ - 1 : 0;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), strip_, QRect(index * width, 0, width, strip_.height()));
}

ModelBinder::Sync placeSideways(QWidget& picture) {
    return [&picture](const ControlView& view) {
        picture.move(view.position, picture.y());
        picture.setVisible(view.visible);
    };
}

ModelBinder::Sync showOrHide(QWidget& widget) {
    return [&widget](const ControlView& view) { widget.setVisible(view.visible); };
}

}  // namespace kremnedol
