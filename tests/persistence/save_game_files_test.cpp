#include "save_game_files.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "sample_game.h"
#include "test_doubles.h"

namespace kremnedol {
namespace {

namespace fs = std::filesystem;
using namespace persistence_test;

// Two running games saving to one file at once, as when a player starts the game twice.
TEST(SaveGameFiles, TwoGamesSavingToOneFileAtOnceBothFinishWithOneWholeSave) {
    const TempFolder folder;
    const fs::path chosen = folder.path() / "game.gcf";
    GameState first = sampleGame();
    GameState second = sampleGame();
    second.playerName = "Второй";
    second.money = 5000;
    const auto firstLines = writePlainSave(first);
    const auto secondLines = writePlainSave(second);

    for (int round = 0; round < 40; ++round) {
        std::optional<SaveFileProblem> secondProblem;
        std::thread other([&] { secondProblem = writeSaveFile(second, chosen, 2); });
        const auto firstProblem = writeSaveFile(first, chosen, 7);
        other.join();
        ASSERT_FALSE(firstProblem) << "round " << round;
        ASSERT_FALSE(secondProblem) << "round " << round;

        const auto loaded = readSaveFile(chosen, GameState{});
        const auto* game = std::get_if<LoadedGame>(&loaded);
        ASSERT_NE(game, nullptr) << "round " << round;
        const auto lines = writePlainSave(game->state);
        ASSERT_TRUE(lines == firstLines || lines == secondLines) << "round " << round;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace kremnedol
