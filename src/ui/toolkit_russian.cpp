/*
 * Loads Qt's Russian qtbase translation from Qt's translations folder and installs it on the
 * application. A translator that fails to load is deleted at once.
 */
#include "toolkit_russian.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kremnedol {

bool installToolkitRussian(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(QLocale(QLocale::Russian), "qtbase", "_",
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace kremnedol
