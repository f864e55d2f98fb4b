#pragma once

#include <QLabel>

namespace kremnedol {

// A panel caption such as "Процессор  - ": its words, then a dash padded with spaces so that the
// dashes of a panel line up. The spaces only line up in the font they were counted for, so the
// label keeps its text as it is and draws the dash at its own right edge instead.
class CaptionLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kremnedol
