#pragma once

#include <QWidget>

namespace kremnedol {

// A sunken bar that fills from the left and shows how far it is as a whole percentage.
class PercentGauge : public QWidget {
    Q_OBJECT
public:
    explicit PercentGauge(QWidget* parent = nullptr);

    void setMaximum(int maximum);
    void setValue(int value);
    int value() const { return value_; }
    // The whole percentage shown: the value over the maximum, clamped to 0..100.
    int percent() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int maximum_ = 100;
    int value_ = 0;
};

}  // namespace kremnedol
