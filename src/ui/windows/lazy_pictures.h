#pragma once

#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <filesystem>
#include <string>

#include "model_binder.h"

namespace kremnedol {

// A picture of its own on a window, decoded the first time it is shown so that start-up, which
// makes every window, does not pay for it.
class LazyPicture : public QLabel {
    Q_OBJECT
public:
    LazyPicture(QWidget& parent, std::filesystem::path folder, std::string file,
                const QRect& geometry, const char* name = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::filesystem::path folder_;
    std::string file_;
    bool loaded_ = false;
};

// Frames of an animation laid side by side in one picture; shows one of them, 1-based, or the
// first when the animation stands still (frame 0).
class FrameStrip : public QWidget {
    Q_OBJECT
public:
    FrameStrip(QWidget& parent, std::filesystem::path folder, std::string file, int frames,
               const QRect& geometry, const char* name);
    void setFrame(int frame);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::filesystem::path folder_;
    std::string file_;
    int frames_;
    int frame_ = 0;
    QPixmap strip_;
};

// A picture that only appears, disappears and moves sideways as its control says.
ModelBinder::Sync placeSideways(QWidget& picture);
ModelBinder::Sync showOrHide(QWidget& widget);

}  // namespace kremnedol
