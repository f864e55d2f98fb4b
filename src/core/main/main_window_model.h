#pragma once

#include "game.h"
#include "main/attention_blinks.h"
#include "main/hidden_prompt.h"
#include "main/hourly_tick.h"
#include "main/main_window_commands.h"
#include "main/main_window_state.h"
#include "main/player_name.h"
#include "main/rolling_number.h"
#include "model/window_model.h"

namespace kremnedol {

struct StartOptions {
    bool musicOn = false;  // from the options file
};

// TForm1, the hub of the game: its panels, menus and commands, the game clock, and what
// happens at its creation and first show.
class MainWindowModel : public WindowModel {
public:
    // Creating the window puts a new game in place; the clock stays stopped until the first show.
    MainWindowModel(Game& game, StartOptions options);

    void askPlayerName();
    // Any way of closing the main window comes here; true when the player confirmed.
    bool confirmClose();
    // Once the game is ending nothing is asked any more.
    void requestClose() override {
        if (game_.quitReason() || confirmClose()) close();
    }

    std::string caption() const override { return caption_; }
    void setCaption(std::string caption) { caption_ = std::move(caption); }
    // After a load has replaced the game: the caption, the date and the job button follow it.
    void showLoadedGame(const std::string& cheatBuffer);

    // Mouse and keyboard, as the view reports them.
    void mouseOverWindow();
    void mouseOverAntivirusButton();
    void mouseOverProgrammingButton();
    void keyTyped(char32_t key) { prompt_.keyTyped(key); }

    Timer& clock() { return clock_; }
    HourlyTick& hourlyTick() { return tick_; }
    MainWindowCommands& commands() { return commands_; }
    HiddenPrompt& hiddenPrompt() { return prompt_; }
    MainWindowState& view() { return view_; }
    const MainWindowState& view() const { return view_; }
    RollingNumber& shownMoney() { return shownMoney_; }
    RollingNumber& shownExperience() { return shownExperience_; }
    AttentionBlinks& blinks() { return blinks_; }
    int height() const { return view_.tall ? kTallHeight : kCompactHeight; }
    bool resizable() const { return resizable_; }

    static constexpr int kClockIntervalMs = 1000;
    static constexpr int kCompactHeight = 485;
    static constexpr int kTallHeight = 728;

protected:
    void onShow() override;

private:
    void detectMusicAndClick();
    void showStartValues();
    void greetByName();
    void enlargeWindow();
    void bindPanels();
    void bindButtons();
    void bindGameMenu();
    void bindActivityMenus();
    void bindGauges();
    void bindTestControls();
    void bindButton(const char* name, const char* caption, void (MainWindowCommands::*command)());
    void bindMenuItem(const char* name, const char* caption, void (MainWindowCommands::*command)(),
                      const bool MainWindowState::*enabled = nullptr);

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
    MainWindowCommands commands_;
    HiddenPrompt prompt_;
    bool shownOnce_ = false;
    bool hoverArmed_ = false;
    std::string antivirusCaption_;
    std::string programmingCaption_;
    bool resizable_ = false;
};

}  // namespace kremnedol
