/*
 * Declares the hourly step of the main game clock. Each timer tick enters through MTimerTimer,
 * which calls run(), and every step works on one shared GameState reference. The private steps are
 * grouped by the part of the game they touch, and their grouping follows the order in which run()
 * calls them. The class owns one DailyCycle built from the same game and window parts, which run()
 * starts when the hour turns to 0.
 */
#pragma once

#include "game.h"
#include "main/daily_cycle.h"
#include "main/main_window_parts.h"

namespace kremnedol {

// MTimerTimer: one game hour. The steps run in a fixed order; see run().
class HourlyTick {
public:
    // The daily cycle receives the same game and its own copy of the window parts, so both objects
    // write to the same state.
    HourlyTick(Game& game, MainWindowParts window)
        : game_(game), s_(game.state), window_(window), daily_(game, window) {}

    // This is the timer's event entry. It does nothing beyond run(), so tests can call either one.
    void MTimerTimer() { run(); }
    void run();

private:
    // Needs and the home
    void updateMarketPrice();
    void updateMoodCaption();
    void checkDeaths();
    void tire();
    void raiseHomeStandard();
    void updatePayText();
    void hunger();
    void recomputeMood();
    void recomputeComfort();
    void checkStopFile();
    // The main window's commands and panels
    void updateCoolButton();
    void updateWholesaleOffer();
    void coolProcessor();
    void updateLevels();
    void refreshGauges();
    void refreshAntivirusKind();
    void refreshProtectionText();
    void advanceLamerTask();
    void updateGiveTaskAvailability();
    // Returns true when a raise was granted, which makes run() end the tick at that point.
    bool grantSalaryRaise();
    void checkCompletion();
    void refreshInfoPanel();
    void chargeProviderFee();
    void updateInternetCommand();
    void updateCommandAvailability();
    void switchOffScanWithoutAntivirus();
    void limitDiskUsage();
    void addBbsTraffic();
    void updateOsLevel();
    void checkMissingOs();
    void checkOsDeadline();
    void updateOsSize();
    void updateShopLabels();
    void startRolls();
    // After the hour has advanced
    void scheduleVirusAttack();
    void startVirusAttack();
    void grantSoftwareBonus();
    void showClock();
    void giveRanks();
    // Stores 23 as −1 so that the next increment in run() gives hour 0.
    void wrapHour();

    Game& game_;
    GameState& s_;
    MainWindowParts window_;
    // Built in the constructor's initializer list after window_, because members are built in the
    // order they are declared here.
    DailyCycle daily_;
};

}  // namespace kremnedol
