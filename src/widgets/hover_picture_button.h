#pragma once

#include <QAbstractButton>
#include <array>

#include "picture.h"

namespace kremnedol {

// A toolbar button drawn entirely from pictures: one for rest, one under the mouse and one while
// pressed. Releasing or leaving brings the rest picture back.
class HoverPictureButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Face { Normal, Hover, Pressed };

    explicit HoverPictureButton(QWidget* parent = nullptr);
    void setPictures(const Picture& normal, const Picture& hover, const Picture& pressed);
    Face face() const { return face_; }
    QSize sizeHint() const override;

signals:
    void hovered();
    void left();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showFace(Face face);

    std::array<Picture, 3> pictures_;
    Face face_ = Face::Normal;
};

}  // namespace kremnedol
