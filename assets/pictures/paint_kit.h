#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <random>

// Drawing helpers shared by all pictures: seeded noise, blur and glow, fading layers, circuit
// traces and the few objects (floppy disk, LED digit) that appear in more than one picture.
namespace pictures {

// Every picture draws from its own seeded source, so regenerating gives the same files.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}
    int below(int n);
    double unit();

private:
    std::mt19937 engine_;
};

QColor withAlpha(QColor colour, int alpha);
QImage blankLayer(QSize size);
void addGrain(QImage& image, Dice& dice, int amplitude);
void blur(QImage& layer, int radius);
void paintGlow(QPainter& painter, const QImage& layer, int radius, int strength);

// Keeps the layer opaque near `centre` and fades it out towards `radius`.
void fadeAround(QImage& layer, QPointF centre, qreal radius);
// The opposite: clear near `centre`, opaque towards `radius` and beyond.
void clearAround(QImage& layer, QPointF centre, qreal radius);

void drawTraces(QPainter& painter, const QRectF& area, Dice& dice, const QColor& colour, int count);
void drawFloppy(QPainter& painter, const QRectF& box, const QColor& body);
void drawSevenSegment(QPainter& painter, const QRectF& cell, int digit, const QColor& lit,
                      const QColor& unlit);
void drawLed(QPainter& painter, QPointF centre, qreal radius, const QColor& colour);

}  // namespace pictures
