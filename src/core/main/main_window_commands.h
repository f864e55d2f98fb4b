#pragma once

#include <functional>

#include "game.h"
#include "main/main_window_parts.h"
#include "model/window_model.h"

namespace kremnedol {

// Saving and loading live with the saved games; the main window only triggers them.
struct SaveLoadHooks {
    std::function<void()> save;
    std::function<void()> load;
    std::function<void()> loadLast;
    // The "Игра" menu's entry for the last saved game: its caption and whether it shows.
    std::function<ControlView()> lastSaveEntry;
};

// The mute of all sound lives with the options; the main window's entry only flips it.
struct MuteHooks {
    std::function<void()> toggle;
    std::function<bool()> muted;
};

// The page of the housing window that the main window asks for.
enum class HousePage { Home, Buy };

// What the main window's menus, buttons and toolbar do. Every command checks its preconditions
// in a fixed order and tells the player why it refuses.
class MainWindowCommands {
public:
    MainWindowCommands(Game& game, MainWindowParts window)
        : game_(game), s_(game.state), w_(window) {}

    void setSaveLoadHooks(SaveLoadHooks hooks) { saveLoad_ = std::move(hooks); }
    void setMuteHooks(MuteHooks hooks) { mute_ = std::move(hooks); }
    // The housing window turns to the page asked for before it shows.
    void setHousePageHook(std::function<void(HousePage)> hook) { housePage_ = std::move(hook); }
    ControlView lastSaveEntry() const {
        return saveLoad_.lastSaveEntry ? saveLoad_.lastSaveEntry() : ControlView{.visible = false};
    }
    void save() { run(saveLoad_.save); }
    void load() { run(saveLoad_.load); }
    void loadLast() { run(saveLoad_.loadLast); }
    void toolbarSave();
    void toolbarLoad();
    void toolbarPause();
    void toolbarExit();

    void openOptions();
    void openHome();
    void openJournal();
    void exitGame();
    void checkForViruses();
    void setAutoCheck(int days);  // 0 switches it off
    void playMusic();
    void stopMusic();
    void chooseMusic();
    void toggleMute() { run(mute_.toggle); }
    bool muted() const { return mute_.muted && mute_.muted(); }
    void writeProgram();
    void writeProtection();
    void openLaboratory();
    void openMarket();
    void sellCdsWholesale();
    void openInternetMenu();
    void openProvider();
    void takeMission();
    void giveTaskToLamer();
    void openAbout();
    void openInfo();
    void openHallOfFame();
    void findJob();
    void upgrade();
    void openBbs();
    void install();
    void buy();  // the view pops up the buy menu after this
    void buySoftware();
    void buyFood();
    void buyHouse();
    void openInternet();
    void haveFun();
    void toggleSystemView();
    void resetHeat() { s_.cpuHeat = 0; }

    // The view places the window where the system view toggle says.
    int windowTop() const { return windowTop_; }

private:
    static void run(const std::function<void()>& hook) {
        if (hook) hook();
    }
    void click();
    bool refreshOs();
    bool requireOs();
    bool processorTooWeakFor(int level, int limit) const;
    void showModal(const char* window) { game_.navigator.show(window, Modality::Modal); }
    void showModeless(const char* window) { game_.navigator.show(window, Modality::Modeless); }
    void openHouses(HousePage page);

    Game& game_;
    GameState& s_;
    MainWindowParts w_;
    SaveLoadHooks saveLoad_;
    MuteHooks mute_;
    std::function<void(HousePage)> housePage_;
    bool systemViewConfirmed_ = false;
    int windowTop_ = 120;
};

}  // namespace kremnedol
