#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "game.h"
#include "model/window_model.h"
#include "ports/sound.h"
#include "ports/virtual_timer_host.h"
#include "recording_notices.h"
#include "recording_world_windows.h"
#include "scripted_random.h"
#include "temp_dir.h"

namespace kremnedol::testing {

// Records every request and shows or closes the models it knows, as the Qt side does.
class WindowsNavigator : public RecordingNavigator {
public:
    void add(WindowModel& model) { models_[model.windowName()] = &model; }
    void show(std::string_view window, Modality modality) override {
        RecordingNavigator::show(window, modality);
        if (WindowModel* model = find(window)) model->show();
    }
    void close(std::string_view window) override {
        RecordingNavigator::close(window);
        if (WindowModel* model = find(window)) model->close();
    }

private:
    WindowModel* find(std::string_view window) {
        const auto it = models_.find(std::string(window));
        return it == models_.end() ? nullptr : it->second;
    }
    std::map<std::string, WindowModel*> models_;
};

// A game in a temporary program folder on virtual time. `clock` stands in for the main
// window's MTimer and counts the game hours it ticks.
struct StartupFixture : ::testing::Test {
    StartupFixture() { game.windows = &world; }

    TempDir folder;
    VirtualTimerHost timers;
    ScriptedRandom random;
    RecordingNotices notices;
    WindowsNavigator navigator;
    CountingApplication application;
    SilentSound sound;
    Game game{Ports{random, timers, notices, sound, navigator, application,
                    GamePaths{folder.path(), folder.path()}}};
    RecordingWorldWindows world{navigator};
    int hours = 0;
    Timer clock{timers, "MTimer", 1000, [this] { ++hours; }};
};

inline std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace kremnedol::testing
