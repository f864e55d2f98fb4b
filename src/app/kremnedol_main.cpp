#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include "game.h"
#include "game_look.h"
#include "main/main_window.h"
#include "main/main_window_model.h"
#include "main/player_name.h"
#include "pictures.h"
#include "ports/random_source.h"
#include "qt_application.h"
#include "qt_navigator.h"
#include "qt_notices.h"
#include "qt_timer_host.h"
#include "sdl_sound.h"

using namespace kremnedol;

namespace {

std::filesystem::path fromQt(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The taskbar shows the title in quotation marks.
    QApplication::setApplicationName(QString("\"%1\"").arg(kGameTitle));
    const GamePaths paths{fromQt(QCoreApplication::applicationDirPath()),
                          fromQt(QDir::currentPath())};
    applyGameLook(app);
    QApplication::setWindowIcon(QIcon(loadPicture(paths.programDir, "icon.png")));

    SeededRandom random;
    QtTimerHost timers;
    QtNotices notices;
    SdlSound sound;
    QtNavigator navigator;
    QtApplication application;
    Game game(Ports{random, timers, notices, sound, navigator, application, paths});
    MainWindowModel model(game, StartOptions{});
    MainWindow window(game, model);

    navigator.registerView(model.windowName(), window);
    // Until the rank notice has a window of its own, its words come as a message.
    navigator.registerFallback("TForm20", [&game] {
        game.notices.message("Ура! Ты теперь - " + game.state.statusText + "!");
    });

    window.show();
    QTimer::singleShot(0, &window, [&model] { model.askPlayerName(); });
    return QApplication::exec();
}
