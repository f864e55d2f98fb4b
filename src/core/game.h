#pragma once

#include <optional>
#include <string>

#include "game_state.h"
#include "hardware_stock.h"
#include "journal/journal.h"
#include "notice_gate.h"
#include "ports/game_paths.h"
#include "ports/navigator.h"
#include "ports/notices.h"
#include "ports/random_source.h"
#include "ports/sound.h"
#include "ports/timer.h"
#include "world_windows.h"

namespace kremnedol {

// What the game is given from outside: chance, time, the player, sound, windows and files.
struct Ports {
    RandomSource& random;
    TimerHost& timers;
    Notices& notices;
    Sound& sound;
    Navigator& navigator;
    Application& application;
    GamePaths paths;
};

enum class QuitReason { Hunger, Sadness, Exhaustion, StopFile, Player };
const char* quitReasonName(QuitReason reason);

// One running game: its state, the ports every rule uses, and the road to the other windows.
class Game {
public:
    explicit Game(const Ports& ports);

    // Ends the program without asking; notices still to come in this handler close at once.
    void quit(QuitReason reason);
    std::optional<QuitReason> quitReason() const { return quitReason_; }

    GameState state;
    // What happened in this game and how the player's life went, day by day.
    Journal journal{state};
    RandomSource& random;
    TimerHost& timers;
    NoticeGate notices;
    Sound& sound;
    Navigator& navigator;
    const GamePaths paths;
    HardwareStock hardwareStock;
    // The other windows as the rules reach them; the session puts its windows here.
    WorldWindows* windows = &noWindows_;

private:
    NoWorldWindows noWindows_;
    Application& application_;
    std::optional<QuitReason> quitReason_;
};

}  // namespace kremnedol
