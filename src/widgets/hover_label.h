#pragma once

#include <QLabel>

namespace kremnedol {

// A label that tells when the mouse comes and goes and when it is double-clicked.
class HoverLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void entered();
    void left();
    void doubleClicked();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace kremnedol
