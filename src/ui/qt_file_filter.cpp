/*
 * Splits at '|' into name and pattern pairs and drops an unpaired trailing name: "A|*.a;*.b|B"
 * gives "A (*.a *.b)".
 */
#include "qt_file_filter.h"

#include <QStringList>

namespace kremnedol {

QString qtFileFilter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(u'|');
    QStringList kinds;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        kinds << parts[i] + " (" + patterns.join(u' ') + ")";
    }
    return kinds.join(";;");
}

}  // namespace kremnedol
