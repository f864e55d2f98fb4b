/*
 * Draws a window's picture as a child widget that fills the window. It sits under the other
 * controls and ignores the mouse, so clicks reach the controls beneath. It watches the window's
 * resizes through an event filter so that it keeps covering the window.
 */
#include "backdrop.h"

#include <QEvent>
#include <QPainter>

namespace kremnedol {

Backdrop::Backdrop(QWidget& window, Picture picture, const char* name)
    : QWidget(&window), picture_(std::move(picture)) {
    if (name) setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(window.rect());
    // Lowered under the siblings that exist now; children made later stack above it anyway.
    lower();
    window.installEventFilter(this);
}

// Without its picture file the window keeps its plain dark colour.
void Backdrop::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture_.pixmap());
}

bool Backdrop::eventFilter(QObject* watched, QEvent* event) {
    // Only the parent's resize is acted on, and the event is always passed on, never consumed.
    if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

}  // namespace kremnedol
