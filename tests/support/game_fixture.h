#pragma once

#include <memory>

#include "game.h"
#include "main/main_window_model.h"
#include "ports/sound.h"
#include "ports/virtual_timer_host.h"
#include "recording_notices.h"
#include "recording_world_windows.h"
#include "scripted_random.h"
#include "temp_dir.h"

namespace kremnedol::testing {

// A new game on virtual time in a temporary program folder, shown and running, with scripted
// chance and recorded notices. Closing the main window asks the player, as the real one does.
struct GameFixture {
    GameFixture();

    // Runs `hours` clock ticks.
    void tickHours(int hours = 1);
    // Runs the ticks until just after the next midnight.
    void tickToMidnight();
    bool sawNotice(const std::string& text) const;

    TempDir folder;
    VirtualTimerHost timers;
    ScriptedRandom random;
    RecordingNotices notices;
    RecordingNavigator navigator;
    CountingApplication application;
    SilentSound sound;
    Game game;
    RecordingWorldWindows world{navigator};
    GameState& state;
    std::unique_ptr<MainWindowModel> main;
};

}  // namespace kremnedol::testing
