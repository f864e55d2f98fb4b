/*
 * Quits through a queued call, so the running handler returns before the loop stops.
 */
#include "qt_application.h"

#include <QCoreApplication>

namespace kremnedol {

void QtApplication::quit() {
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
}

}  // namespace kremnedol
