#pragma once

#include <QWidget>

#include "picture.h"

namespace kremnedol {

// A window's picture, stretched over the whole of its window and kept under every other control,
// also while the window changes its size. The picture is decoded when the window is first shown.
class Backdrop : public QWidget {
    Q_OBJECT
public:
    Backdrop(QWidget& window, Picture picture, const char* name = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Picture picture_;
};

}  // namespace kremnedol
