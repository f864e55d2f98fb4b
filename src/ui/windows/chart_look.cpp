/*
 * Applies the game's colours and fonts to Qt Charts charts and axes. styleChart hides the chart's
 * own backgrounds and legend and sets a bold 9-point title in the heading colour. styleAxis sets
 * label, line and grid colours with 8-point labels. Each starts from the current font, so only
 * weight and size change.
 */
#include "chart_look.h"

#include <QAbstractAxis>
#include <QChart>

#include "game_look.h"

namespace kremnedol::look {

void styleChart(QChart& chart) {
    chart.setBackgroundVisible(false);
    chart.setPlotAreaBackgroundVisible(false);
    chart.legend()->hide();
    chart.setMargins(QMargins(4, 2, 4, 2));
    chart.setTitleBrush(kHeading);
    QFont font = chart.titleFont();
    font.setBold(true);
    font.setPointSize(9);
    chart.setTitleFont(font);
}

void styleAxis(QAbstractAxis& axis) {
    axis.setLabelsColor(kText);
    axis.setLinePenColor(kDisabledText);
    axis.setGridLineColor(QColor(0x2d, 0x3c, 0x5a));
    QFont font = axis.labelsFont();
    font.setPointSize(8);
    axis.setLabelsFont(font);
}

}  // namespace kremnedol::look
