#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

#include "csf.h"
#include "game_look.h"
#include "game_session.h"
#include "main/main_window.h"
#include "main/player_name.h"
#include "pictures.h"
#include "ports/random_source.h"
#include "qt_application.h"
#include "qt_navigator.h"
#include "qt_notices.h"
#include "qt_timer_host.h"
#include "sdl_sound.h"
#include "window_set.h"

using namespace kremnedol;

namespace {

std::string encoderVersion() {
    char buffer[64] = {};
    GetZEMKVersion(buffer, sizeof buffer);
    return buffer;
}

std::filesystem::path fromQt(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

ScreenSize primaryScreenSize() {
    const QSize size = QGuiApplication::primaryScreen()->size();
    return {size.width(), size.height()};
}

}  // namespace

int main(int argc, char** argv) {
    // The encoder library is asked before anything else exists.
    const std::string versionText = encoderVersion();
    QApplication app(argc, argv);
    // The taskbar shows the title in quotation marks.
    QApplication::setApplicationName(QString("\"%1\"").arg(kGameTitle));
    const GamePaths paths{fromQt(QCoreApplication::applicationDirPath()),
                          fromQt(QDir::currentPath())};
    // The game speaks Russian, so do the toolkit's own dialogs (file choice, buttons).
    QTranslator toolkitRussian;
    if (toolkitRussian.load(QLocale(QLocale::Russian), "qtbase", "_",
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&toolkitRussian);
    }
    applyGameLook(app);
    QApplication::setWindowIcon(loadPicture(paths.programDir, "icon.png").icon());

    SeededRandom random;
    QtTimerHost timers;
    QtNotices notices;
    SdlSound sound;
    QtNavigator navigator;
    QtApplication application;
    // The toolkit has taken its own options out of the command line by now.
    GameSession session(
        {.ports = {random, timers, notices, sound, navigator, application, paths},
         .versionText = versionText,
         .firstArgument = argc > 1 ? std::optional<std::string>(argv[1]) : std::nullopt,
         .screen = primaryScreenSize(),
         .decimalSeparator = QLocale::system().decimalPoint().toStdString()});
    MainWindow window(session.game, session.main);
    WindowSet windows(session, navigator, window);

    window.show();
    session.showMainWindow();
    return QApplication::exec();
}
