#pragma once

#include <QPushButton>

namespace kremnedol {

// A button lying over a label whose text must stay readable. Without a caption it draws nothing,
// so the label reads as plain panel text; a caption, once given, is drawn on a flat plate of its
// own.
class OverlayButton : public QPushButton {
    Q_OBJECT
public:
    explicit OverlayButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kremnedol
