#pragma once

#include "game.h"
#include "main/attention_blinks.h"
#include "main/hourly_tick.h"
#include "main/main_window_state.h"
#include "main/player_name.h"
#include "main/rolling_number.h"
#include "model/window_model.h"

namespace kremnedol {

struct StartOptions {
    bool musicOn = false;  // from the options file
};

// TForm1, the hub of the game: its panels, the game clock and what happens at its creation
// and first show.
class MainWindowModel : public WindowModel {
public:
    // Creating the window puts a new game in place; the clock stays stopped until the first show.
    MainWindowModel(Game& game, StartOptions options);

    void askPlayerName();
    // Any way of closing the main window comes here; true when the player confirmed.
    bool confirmClose();

    std::string caption() const override { return caption_; }
    void setCaption(std::string caption) { caption_ = std::move(caption); }

    Timer& clock() { return clock_; }
    HourlyTick& hourlyTick() { return tick_; }
    MainWindowState& view() { return view_; }
    const MainWindowState& view() const { return view_; }
    RollingNumber& shownMoney() { return shownMoney_; }
    RollingNumber& shownExperience() { return shownExperience_; }
    AttentionBlinks& blinks() { return blinks_; }
    bool testControlsVisible() const { return testControlsVisible_; }

    static constexpr int kClockIntervalMs = 1000;
    static constexpr int kCompactHeight = 485;
    static constexpr int kTallHeight = 728;

protected:
    void onShow() override;

private:
    void detectMusicAndClick();
    void greetByName();
    void bindControls();
    void bindPanels();
    void bindCommands();
    void bindGauges();

    Game& game_;
    GameState& s_;
    StartOptions options_;
    MainWindowState view_;
    std::string caption_ = kGameTitle;
    RollingNumber shownMoney_;
    RollingNumber shownExperience_;
    AttentionBlinks blinks_;
    Timer clock_;
    HourlyTick tick_;
    bool shownOnce_ = false;
    bool testControlsVisible_ = false;
};

}  // namespace kremnedol
