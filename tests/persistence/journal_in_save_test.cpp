/*
 * Checks how the game's journal travels inside a save file. writeJournalLines turns a
 * JournalRecord into text lines, which writeSaveFile stores after the game's own lines.
 * readSaveFile hands them back as laterLines, and readJournalLines rebuilds the record. Through
 * the game commands, a load replaces the journal given to keepJournal. A history that cannot be
 * read empties the journal and marks it lost, while the game itself still loads.
 */
#include <gtest/gtest.h>

#include "journal/journal_lines.h"
#include "sample_game.h"
#include "save_game_files.h"
#include "save_load_fixture.h"
#include "test_doubles.h"

namespace kremnedol {
namespace {

using namespace persistence_test;

// One day row and one police event, enough to compare a round trip field for field.
JournalRecord sampleHistory() {
    JournalRecord record;
    record.days = {{kFirstGameDay + 1, 250, 60, 90, 80, 57, 0, 0}};
    record.events = {{{kFirstGameDay, 5}, JournalEvent::PoliceCatch, "на рынке: штраф $7"}};
    return record;
}

// The game's own lines come first and stay as they are, so a program that knows nothing of the
// journal reads the same game from a save that carries one.
TEST(JournalInSave, TheHistoryFollowsTheGameLinesAndComesBackWithTheGame) {
    const TempFolder folder;
    const auto chosen = folder.path() / "game.gcf";
    const auto history = writeJournalLines(sampleHistory());
    // A false result from writeSaveFile is taken as success throughout these tests.
    ASSERT_FALSE(writeSaveFile(sampleGame(), chosen, 4, history));
    auto loaded = readSaveFile(chosen, GameState{});
    ASSERT_TRUE(std::holds_alternative<LoadedGame>(loaded));
    const LoadedGame& game = std::get<LoadedGame>(loaded);
    EXPECT_EQ(writePlainSave(game.state), writePlainSave(sampleGame()));
    EXPECT_EQ(game.laterLines, history);
    EXPECT_EQ(readJournalLines(game.laterLines), sampleHistory());

    // The history is appended to the plain lines by hand and read with readPlainSave. The state
    // comes out the same, so the game reader ignores lines after its own.
    auto withHistory = writePlainSave(sampleGame());
    const std::size_t ownLines = withHistory.size();
    withHistory.insert(withHistory.end(), history.begin(), history.end());
    const auto older = readPlainSave(withHistory, GameState{});
    ASSERT_TRUE(std::holds_alternative<LoadedGame>(older));
    EXPECT_EQ(writePlainSave(std::get<LoadedGame>(older).state), writePlainSave(sampleGame()));
    EXPECT_EQ(withHistory.size() - ownLines, history.size());
}

TEST(JournalInSave, ASaveWithoutHistoryHandsBackNoLines) {
    const TempFolder folder;
    const auto chosen = folder.path() / "old.gcf";
    // Written without history lines, the save must give an empty laterLines rather than an error.
    ASSERT_FALSE(writeSaveFile(sampleGame(), chosen, 2));
    const auto loaded = readSaveFile(chosen, GameState{});
    ASSERT_TRUE(std::holds_alternative<LoadedGame>(loaded));
    EXPECT_TRUE(std::get<LoadedGame>(loaded).laterLines.empty());
}

TEST(JournalInSave, ALoadReplacesTheJournalAndADamagedHistoryStillLoadsTheGame) {
    const TempFolder folder;
    GameRun run(folder.path());
    Journal journal(run.state);
    run.commands.keepJournal(journal);
    journal.replace(sampleHistory());
    run.saveAs(folder.path() / "kept.gcf");
    // This event is reported after the save, so it must be gone after the load, since the load
    // replaces the whole journal.
    journal.report(JournalEvent::Raise, "after the save");
    // The path queued in notices.files is the one the following load opens.
    run.notices.files.push_back(folder.path() / "kept.gcf");
    ASSERT_TRUE(run.commands.load());
    EXPECT_EQ(journal.record(), sampleHistory());

    GameState other = sampleGame();
    other.money = 777;
    // Intact game lines with $777, followed by two history lines that the journal reader refuses.
    ASSERT_FALSE(
        writeSaveFile(other, folder.path() / "torn.gcf", 3, {"Кремнедол: журнал 1", "дни 5"}));
    run.notices.files.push_back(folder.path() / "torn.gcf");
    ASSERT_TRUE(run.commands.load()) << "a damaged history never refuses the game";
    EXPECT_EQ(run.state.money, 777);
    EXPECT_EQ(journal.record(), JournalRecord{});
    EXPECT_TRUE(journal.lostOnLoad());
}

}  // namespace
}  // namespace kremnedol
