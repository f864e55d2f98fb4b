/*
 * Builds a Game from its ports and ends it at most once, remembering the reason.
 */
#include "game.h"

namespace kremnedol {

const char* quitReasonName(QuitReason reason) {
    switch (reason) {
        case QuitReason::Hunger:
            return "hunger";
        case QuitReason::Sadness:
            return "sadness";
        case QuitReason::Exhaustion:
            return "exhaustion";
        case QuitReason::StopFile:
            return "exit.x";
        case QuitReason::Player:
            return "quit";
    }
    // Reached only for a value that matches none of the enumerators.
    return "quit";
}

Game::Game(const Ports& ports)
    : random(ports.random),
      timers(ports.timers),
      notices(ports.notices),
      sound(ports.sound),
      navigator(ports.navigator),
      paths(ports.paths),
      application_(ports.application) {}

void Game::quit(QuitReason reason) {
    // The first reason wins: later calls return before closing notices or quitting again.
    if (quitReason_) return;
    quitReason_ = reason;
    notices.closeEverything();
    application_.quit();
}

}  // namespace kremnedol
