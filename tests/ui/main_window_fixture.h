#pragma once

#include <gtest/gtest.h>

#include <QWidget>

#include "game_fixture.h"
#include "main/main_window.h"

namespace kremnedol::testing {

// The main window shown over a new game on virtual time.
struct MainWindowFixture : ::testing::Test {
    MainWindowFixture() : window(f.game, *f.main) { window.show(); }

    template <typename W = QWidget>
    W* control(const char* name) {
        return window.findChild<W*>(name);
    }

    GameFixture f;
    MainWindow window;
};

}  // namespace kremnedol::testing
