#pragma once

#include <QPainter>
#include <QRectF>

// The beige hardware on the splash desk, each piece drawn into the box it stands in.
namespace pictures {

void drawTower(QPainter& painter, const QRectF& front);
// The case around `screen`; the glass itself is painted by the caller.
void drawMonitorCase(QPainter& painter, const QRectF& body, const QRectF& screen);
void drawKeyboard(QPainter& painter, const QRectF& box);
void drawMouse(QPainter& painter, const QRectF& box);

}  // namespace pictures
