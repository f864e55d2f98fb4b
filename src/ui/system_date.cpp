#include "system_date.h"

#include <QDate>
#include <QLocale>

namespace kremnedol {

QString systemShortDate(Date day) {
    // Day numbers count from 30 December 1899.
    const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(day));
    return QLocale::system().toString(date, QLocale::ShortFormat);
}

}  // namespace kremnedol
