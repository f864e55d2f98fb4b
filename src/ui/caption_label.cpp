/*
 * Draws the words before the last dash, trimmed, at the left and that dash at the right edge less
 * a small margin; text without a dash is painted the ordinary label way.
 */
#include "caption_label.h"

#include <QPainter>

namespace kremnedol {

namespace {
constexpr int kDashMargin = 6;
}

void CaptionLabel::paintEvent(QPaintEvent* event) {
    const qsizetype dash = text().lastIndexOf(u'-');
    if (dash < 0) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QRect area = contentsRect().adjusted(0, 0, -kDashMargin, 0);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text().left(dash).trimmed());
    painter.drawText(area, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("-"));
}

}  // namespace kremnedol
