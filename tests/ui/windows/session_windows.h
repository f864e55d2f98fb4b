#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

#include "game_session.h"
#include "main/main_window.h"
#include "ports/sound.h"
#include "ports/virtual_timer_host.h"
#include "qt_navigator.h"
#include "recording_notices.h"
#include "scripted_random.h"
#include "temp_dir.h"
#include "window_set.h"

namespace kremnedol::testing {

// A whole game session on virtual time in a temporary program folder, with every window's view
// made as the program makes them. Notices are recorded; windows open and close on the screen.
struct SessionWindows : ::testing::Test {
    static constexpr const char* kVersion = "3.1";

    // The view of `window` with its controls built; fails the test when there is none.
    QWidget& view(const char* window);
    template <typename W = QWidget>
    W* control(const char* window, const char* name) {
        return view(window).findChild<W*>(name);
    }
    // What a label or a button shows.
    QString shownText(const char* window, const char* name);
    void click(const char* window, const char* name);
    // The window becomes the active one again.
    void activate(const char* window);
    bool sawNotice(const std::string& text) const;
    int timesSeen(const std::string& text) const;

    TempDir folder;
    VirtualTimerHost timers;
    ScriptedRandom random;
    RecordingNotices notices;
    QtNavigator navigator;
    CountingApplication application;
    SilentSound sound;
    GameSession session{{.ports = {random, timers, notices, sound, navigator, application,
                                   GamePaths{folder.path(), folder.path()}},
                         .versionText = kVersion}};
    MainWindow mainWindow{session.game, session.main};
    WindowSet windows{session, navigator, mainWindow};
};

}  // namespace kremnedol::testing
