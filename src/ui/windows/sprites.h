#pragma once

#include <QWidget>
#include <filesystem>

#include "model_binder.h"
#include "picture.h"

namespace kremnedol {

// A picture with a transparent background drawn over its window, decoded when first drawn.
class Sprite : public QWidget {
    Q_OBJECT
public:
    Sprite(QWidget& parent, Picture picture, const QRect& geometry);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture picture_;
};

// Frames of an animation laid side by side in one picture; shows one of them, 1-based, or the
// first when the animation stands still (frame 0).
class FrameStrip : public QWidget {
    Q_OBJECT
public:
    FrameStrip(QWidget& parent, Picture strip, int frames, const QRect& geometry, const char* name);
    void setFrame(int frame);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture strip_;
    int frames_;
    int frame_ = 0;
};

// A picture that only appears, disappears and moves sideways as its control says.
ModelBinder::Sync placeSideways(QWidget& picture);
ModelBinder::Sync showOrHide(QWidget& widget);

}  // namespace kremnedol
