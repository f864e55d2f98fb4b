/*
 * Checks the journal's text form: writeJournalLines renders a JournalRecord as lines,
 * readJournalLines parses them back or gives a false result on any fault, and takeLoadedHistory
 * hands loaded lines to a Journal.
 */
#include <gtest/gtest.h>

#include "journal/journal_lines.h"

namespace kremnedol {
namespace {

// The sample covers edge values: negative money and INT_MAX money, needs at 0 and 100, a negative
// last field, an empty event detail and a nonzero forgotten count.
JournalRecord sampleRecord() {
    JournalRecord record;
    record.days = {{kFirstGameDay + 1, -50, 0, 100, 99, 66, 0, 0},
                   {kFirstGameDay + 9, 2147483647, 4000, 0, 1, 33, 100, -2}};
    record.events = {
        {{kFirstGameDay, 23}, JournalEvent::VirusAttack, "вылечено 1; погибли: Dos 5.0"},
        {{kFirstGameDay + 9, 0}, JournalEvent::HackersCutOff, ""}};
    record.forgottenEvents = 12;
    return record;
}

// By index, the lines are: header, day count, day lines (date number then seven values), event
// header, event lines (date, hour, tag, detail), footer.
TEST(JournalLines, AHistoryComesBackWhole) {
    const auto lines = writeJournalLines(sampleRecord());
    EXPECT_EQ(lines.front(), "Кремнедол: журнал 1");
    EXPECT_EQ(lines[2], "36162 -50 0 100 99 66 0 0");
    EXPECT_EQ(lines[5], "36161 23 virus вылечено 1; погибли: Dos 5.0");
    EXPECT_EQ(lines.back(), "конец журнала");
    EXPECT_EQ(readJournalLines(lines), sampleRecord());
    // An empty record round-trips as well.
    EXPECT_EQ(readJournalLines(writeJournalLines({})), JournalRecord{});
}

// Each case spoils one line; index 8 lies past the eight lines, so that case drops the footer
// instead.
TEST(JournalLines, AnyWrongLineRefusesTheWholeHistory) {
    const auto whole = writeJournalLines(sampleRecord());
    struct Case {
        std::size_t line;  // 0-based; the line past the end cuts the history there
        const char* text;
    } cases[] = {
        {0, "Кремнедол: журнал 2"},
        {1, "дни 3"},
        {1, "дни -1"},
        {2, "36162 -50 0 101 99 66 0 0"},    // a need above 100
        {2, "36162 -50 0 100 99 66 0"},      // a value short
        {2, "36162 -50 0 100 99 66 0 0 7"},  // a value over
        {2, "36162 x 0 100 99 66 0 0"},
        {3, "36162 0 0 0 0 0 0 0"},  // days out of order
        {4, "события 2 -1"},
        {4, "события 9 0"},
        {5, "36161 24 virus"},
        {5, "36161 23 flood"},
        {6, "36170 0"},
        {7, "конец"},
        {8, ""},
    };
    for (const Case& c : cases) {
        auto lines = whole;
        if (c.line < lines.size()) {
            lines[c.line] = c.text;
        } else {
            lines.pop_back();
        }
        EXPECT_FALSE(readJournalLines(lines)) << c.line << ": " << c.text;
    }
}

// Good lines replace the record and drop the event reported earlier; garbage clears the record and
// sets lostOnLoad; empty or blank lines also clear it but reset lostOnLoad.
TEST(JournalLines, ALoadTakesTheHistoryNoneOrMarksItLost) {
    GameState state;
    Journal journal(state);
    journal.report(JournalEvent::Raise, "before the load");
    takeLoadedHistory(journal, writeJournalLines(sampleRecord()));
    EXPECT_EQ(journal.record(), sampleRecord());
    EXPECT_FALSE(journal.lostOnLoad());

    takeLoadedHistory(journal, {"хлам"});
    EXPECT_EQ(journal.record(), JournalRecord{});
    EXPECT_TRUE(journal.lostOnLoad());

    for (const std::vector<std::string>& none : {std::vector<std::string>{}, {"", ""}}) {
        journal.report(JournalEvent::Raise, "before the load");
        takeLoadedHistory(journal, none);
        EXPECT_EQ(journal.record(), JournalRecord{});
        EXPECT_FALSE(journal.lostOnLoad());
    }
}

}  // namespace
}  // namespace kremnedol
