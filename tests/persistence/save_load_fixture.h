#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ports/virtual_timer_host.h"
#include "sample_game.h"
#include "save_load_commands.h"
#include "test_doubles.h"

namespace kremnedol::persistence_test {

class AnswerZero : public RandomSource {
public:
    int Random(int) override { return 0; }
    void reseed() override {}
};

// The save and load commands of one run of the game in a program folder of its own.
struct GameRun {
    explicit GameRun(const std::filesystem::path& programDir) : paths{programDir, programDir} {
        navigator.add(progress);
    }

    void saveAs(const std::filesystem::path& file) {
        notices.files.push_back(file);
        commands.save();
    }

    GamePaths paths;
    VirtualTimerHost timers;
    Timer clock{timers, "MTimer", 1000, [] {}};
    AnswerZero random;
    RecordingNotices notices;
    ModelNavigator navigator;
    ProgressPopupModel progress{timers, navigator};
    GameState state = sampleGame();
    SaveLoadCommands commands{state, notices, random, clock, paths, navigator, progress};
};

}  // namespace kremnedol::persistence_test
