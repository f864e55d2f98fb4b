#pragma once

#include <QPushButton>

namespace kremnedol {

// A button lying over a label whose text must stay readable. Without a caption it draws no more
// than a thin frame, brighter under the mouse, so the label shows through whole; a caption, once
// given, is drawn on a plate of its own.
class OverlayButton : public QPushButton {
    Q_OBJECT
public:
    explicit OverlayButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kremnedol
