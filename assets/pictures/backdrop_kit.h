#pragma once

#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QSize>

#include "paint_kit.h"

// The common ground of every window background: a calm dark-blue field with a faint pixel grid,
// a thin double frame in the manner of a file-manager panel, and decoration kept to the corners.
namespace pictures {

QImage calmField(QSize size);
void drawPanelFrame(QPainter& painter, const QRectF& area);
void drawCornerTraces(QPainter& painter, QSize size, QPointF corner, qreal radius, Dice& dice);
void drawSparkle(QPainter& painter, QPointF centre, qreal radius, const QColor& colour);
void drawScrew(QPainter& painter, QPointF centre);
// A calm field with its motif, framed and grained: the usual window background.
QImage framedBackdrop(QSize size, unsigned seed, void (*motif)(QPainter&, QSize, Dice&));

}  // namespace pictures
