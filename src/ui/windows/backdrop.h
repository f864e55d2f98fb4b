#pragma once

#include <QPixmap>
#include <QWidget>

namespace kremnedol {

// A window's picture, stretched over the whole of its window and kept under every other control,
// also while the window changes its size.
class Backdrop : public QWidget {
    Q_OBJECT
public:
    Backdrop(QWidget& window, QPixmap picture, const char* name = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPixmap picture_;
};

}  // namespace kremnedol
