#pragma once

#include <QWidget>

#include "picture.h"

namespace kremnedol {

// A gauge of the system view: a picture strip whose right part is hidden under a cover picture.
// The fill is the lit length in pixels; beyond the strip it shows full, below zero empty.
class GaugeStrip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLength = 369;

    explicit GaugeStrip(QWidget* parent = nullptr);
    void setPictures(const Picture& strip, const Picture& cover);
    void setFill(int pixels);
    int fill() const { return fill_; }
    int litLength() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture strip_;
    Picture cover_;
    int fill_ = 0;
};

}  // namespace kremnedol
