/*
 * Gives the location of Finished.txt in the player's folder and the line written for each
 * completed game.
 */
#include "finished_list.h"

#include "rounding.h"

namespace kremnedol {

std::filesystem::path finishedListPath(const GamePaths& paths) {
    return paths.inPlayerDir("Finished.txt");
}

std::string finishedLine(const GameState& state) {
    // Uses the same day difference as the pause window, rounded: a difference of 5 gives 2
    // minutes.
    const int minutes = Round((state.currentDate - state.startDate) * 24 / 60);
    return state.playerName + " прошёл игру за " + std::to_string(minutes) +
           " мин. Конечное кол-во денег составляет $" + std::to_string(state.money);
}

}  // namespace kremnedol
