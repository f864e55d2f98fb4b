#pragma once

class QAbstractAxis;
class QChart;

namespace kremnedol::look {

// The game's charts: light labels on a faint navy grid, an amber bold title, no frame of their own.
void styleChart(QChart& chart);
void styleAxis(QAbstractAxis& axis);

}  // namespace kremnedol::look
