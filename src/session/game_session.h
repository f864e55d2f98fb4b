#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "about_model.h"
#include "antivirus_model.h"
#include "bbs_model.h"
#include "bbs_options_model.h"
#include "completion_model.h"
#include "food_model.h"
#include "fun_model.h"
#include "game.h"
#include "hall_of_fame_model.h"
#include "hardware_shop_model.h"
#include "housing_model.h"
#include "info_window_model.h"
#include "installation_model.h"
#include "internet_choice_model.h"
#include "jobs_model.h"
#include "journal_model.h"
#include "laboratory_model.h"
#include "main/main_window_model.h"
#include "market_model.h"
#include "missions_model.h"
#include "options_file.h"
#include "options_window_model.h"
#include "pause_window_model.h"
#include "programming_model.h"
#include "progress_popup_model.h"
#include "providers_model.h"
#include "rank_notice_model.h"
#include "save_load_commands.h"
#include "session_world_windows.h"
#include "software_shop_model.h"
#include "splash_model.h"
#include "start_decision.h"
#include "virus_attack_model.h"
#include "window_table.h"

namespace kremnedol {

struct SessionSetup {
    Ports ports;
    std::string versionText;
    std::optional<std::string> firstArgument;  // a saved game named on the command line
    ScreenSize screen{1024, 768};
    std::string decimalSeparator = ".";
};

// One run of the game with every window's rules, created in the order the start-up needs and
// wired to one another. The Qt program and the headless runner both play through it.
class GameSession {
public:
    explicit GameSession(const SessionSetup& setup);

    // The main window's first show: the clock starts and the splash begins to fold away.
    void showMainWindow();
    WindowModel* window(std::string_view name);
    // The game state has just been replaced by a loaded one: every window follows it.
    void bringWindowsToLoadedGame(const std::string& cheatBuffer);
    const std::vector<WindowModel*>& windows() const { return windows_; }

private:
    // What the session was made with; the window table's arguments read it.
    const SessionSetup setup_;

public:
    // Keeps as many windows as the table counts for the splash.
    static constexpr int kCountedWindows = 0
#define KREMNEDOL_COUNT_ROW(member, Model, View, splash, ...) \
    +(SplashStep::splash == SplashStep::Counted ? 1 : 0)
        KREMNEDOL_WINDOW_TABLE(KREMNEDOL_COUNT_ROW);
#undef KREMNEDOL_COUNT_ROW

    Game game{setup_.ports};
    Options options{readOptionsAtStart(game.paths, game.notices)};
    StartDecision startDecision;
#define KREMNEDOL_MODEL_ROW(member, Model, View, splash, ...) Model member{__VA_ARGS__};
    KREMNEDOL_WINDOW_TABLE(KREMNEDOL_MODEL_ROW)
#undef KREMNEDOL_MODEL_ROW
    SaveLoadCommands saveLoad;

private:
    bool loadWithoutDialog(const std::filesystem::path& file);

    SessionWorldWindows worldWindows_;
#define KREMNEDOL_ADDRESS_ROW(member, ...) &member,
    const std::vector<WindowModel*> windows_{KREMNEDOL_WINDOW_TABLE(KREMNEDOL_ADDRESS_ROW)};
#undef KREMNEDOL_ADDRESS_ROW
};

// A save named in upper case may lie on disk in any case, its folders too; finds it, or returns
// the name as it is.
std::filesystem::path findIgnoringCase(const std::filesystem::path& file);

}  // namespace kremnedol
