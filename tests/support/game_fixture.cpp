/*
 * Builds a new game on virtual timers in a temporary folder, shows its main window and gives tests
 * ways to run its clock. The constructor hooks the recording world windows into the game. It also
 * makes closing "TForm1" call confirmClose, so a close asks the player first.
 */
#include "game_fixture.h"

#include <algorithm>

namespace kremnedol::testing {

GameFixture::GameFixture()
    : game(Ports{random, timers, notices, sound, navigator, application,
                 GamePaths{folder.path(), folder.path()}}),
      state(game.state),
      main(std::make_unique<MainWindowModel>(game, StartOptions{})) {
    game.windows = &world;
    navigator.onCloseMain = [this] { main->confirmClose(); };
    main->show();
}

void GameFixture::tickHours(int hours) {
    // Each step moves virtual time to the main clock's next tick, which is one game hour.
    for (int i = 0; i < hours; ++i) timers.advanceToNextTick(main->clock());
}

void GameFixture::tickToMidnight() {
    const double day = state.currentDate;
    while (state.currentDate == day && main->clock().isRunning()) tickHours();
}

bool GameFixture::sawNotice(const std::string& text) const {
    return std::find(notices.shown.begin(), notices.shown.end(), text) != notices.shown.end();
}

}  // namespace kremnedol::testing
