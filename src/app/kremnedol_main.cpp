/*
 * Starts the Qt game: it reads the encoder library's version, adjusts the locale, then sets the
 * application name, paths, look and icon, and builds the real ports (seeded random, Qt timers and
 * notices, SDL sound, navigation, quit). These go to a GameSession, whose game and main model feed
 * the main window and window set; the window is shown and the session told so before the Qt event
 * loop runs.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QScreen>

#include "csf.h"
#include "game_look.h"
#include "game_session.h"
#include "main/main_window.h"
#include "main/player_name.h"
#include "pictures.h"
#include "player_folders.h"
#include "ports/random_source.h"
#include "program_layout.h"
#include "qt_application.h"
#include "qt_navigator.h"
#include "qt_notices.h"
#include "qt_timer_host.h"
#include "russian_locale.h"
#include "sdl_sound.h"
#include "toolkit_russian.h"
#include "window_set.h"

using namespace kremnedol;

namespace {

std::string encoderVersion() {
    // The zeroed buffer leaves an empty string if the library writes nothing into it.
    char buffer[64] = {};
    GetZEMKVersion(buffer, sizeof buffer);
    return buffer;
}

std::filesystem::path fromQt(const QString& path) {
    // QFile::encodeName gives the file system's 8-bit encoding, so folder names outside ASCII
    // reach std::filesystem intact.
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
    // The locale is changed while no QApplication exists yet, so the toolkit starts with it
    // already in place.
    applyLocaleChanges(russianWhereNoLocale(processEnvironment));
    QApplication app(argc, argv);
    // The taskbar shows the title in quotation marks.
    QApplication::setApplicationName(QString("\"%1\"").arg(kGameTitle));
    const ProgramLayout layout = locateProgram(runningProgramFolder());
    const GamePaths paths = gamePathsFor(layout, fromQt(QDir::currentPath()), processEnvironment);
    installToolkitRussian(app);
    applyGameLook(app);
    QApplication::setWindowIcon(loadPicture(paths.programDir, "icon.png").icon());

    SeededRandom random;
    QtTimerHost timers;
    QtNotices notices;
    // Notices exist before this call, since preparing the folders is handed them to speak to the
    // player.
    preparePlayerFolders(paths, notices);
    // Sound is found through the program layout's module folder, not through the game paths.
    SdlSound sound(layout.moduleDir);
    QtNavigator navigator;
    QtApplication application;
    // The toolkit has taken its own options out of the command line by now.
    GameSession session(
        {.ports = {random, timers, notices, sound, navigator, application, paths},
         .versionText = versionText,
         .firstArgument = argc > 1 ? std::optional<std::string>(argv[1]) : std::nullopt,
         .screen = primaryScreenSize(),
         .decimalSeparator = QLocale::system().decimalPoint().toStdString()});
    // The window and window set hold the session's game and main model; being declared after the
    // session, they are destroyed before it.
    MainWindow window(session.game, session.main);
    WindowSet windows(session, navigator, window);

    window.show();
    session.showMainWindow();
    return QApplication::exec();
}
