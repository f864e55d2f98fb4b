/*
 * Declares the once-a-day step of the game clock. HourlyTick owns one DailyCycle and calls run()
 * when the hour it has just advanced reaches 0. The object holds references to the game and its
 * state, plus its own copy of the main-window parts, and run() is the only public way into the
 * private daily steps.
 */
#pragma once

#include "game.h"
#include "main/main_window_parts.h"

namespace kremnedol {

// Runs once a game day, in the tick whose hour turns to 0.
class DailyCycle {
public:
    DailyCycle(Game& game, MainWindowParts window) : game_(game), s_(game.state), window_(window) {}
    void run();

private:
    void rerollUnstableSystems();
    void turnWeekday();
    void attackByHostileHackers();
    void repelHackers(int strength);
    void sufferHackers();
    void releaseMissionBlock();
    void runAutomaticScan();
    void restockOnSunday();
    void refreshShopMoney();
    void payWeeklySalary();
    void grantDailyExperience();
    void advanceDate();
    void report(JournalEvent kind, std::string detail);

    Game& game_;
    GameState& s_;
    MainWindowParts window_;
};

}  // namespace kremnedol
