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

// Every picture is drawn in the game's pixels, once at scale 1 and once at scale 2 for screens
// that show two pixels for one. A canvas of `size` game pixels holds size × scale real ones; its
// painters draw in game pixels all the same.
void setPictureScale(int scale);
QImage canvas(QSize size, QImage::Format format);

QColor withAlpha(QColor colour, int alpha);
QImage blankLayer(QSize size);
// One draw per game pixel at every scale, so that what is drawn after it stays the same.
void addGrain(QImage& image, Dice& dice, int amplitude);
// `radius` in game pixels.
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
