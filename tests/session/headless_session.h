#pragma once

#include <string>

#include "game_session.h"
#include "ports/sound.h"
#include "ports/virtual_timer_host.h"
#include "recording_notices.h"
#include "scripted_random.h"
#include "temp_dir.h"
#include "window_fixture.h"

namespace kremnedol::testing {

// A whole game session on virtual time without a screen: windows open and close as models, and
// every chance draw with nothing queued is 0, so two sessions given the same steps agree.
struct HeadlessSession {
    HeadlessSession();

    // Every field of the game, one a line.
    std::string stateText() const;
    // Every control of `window` as the player would see it, one a line.
    std::string controlsText(const WindowModel& window) const;
    // Writes the game as a save in the program folder and returns its path.
    std::filesystem::path saveAs(const std::string& name);
    bool load(const std::filesystem::path& file);

    TempDir folder;
    VirtualTimerHost timers;
    ScriptedRandom random;
    RecordingNotices notices;
    WindowsNavigator navigator;
    CountingApplication application;
    SilentSound sound;
    GameSession session{{.ports = {random, timers, notices, sound, navigator, application,
                                   GamePaths{folder.path(), folder.path()}},
                         .versionText = "3.1"}};
};

// A game far into play, so that every window has something to show and do.
void makeSeasoned(GameState& s);

}  // namespace kremnedol::testing
