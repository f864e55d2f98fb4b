/*
 * Tests small core pieces: Need clamping, Round, SeededRandom, the calendar helpers, Windows-1251
 * conversion and the line file reader and writers. Each test stands alone, and the file tests work
 * in a fresh temporary folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "calendar.h"
#include "need.h"
#include "ports/random_source.h"
#include "rounding.h"
#include "temp_dir.h"
#include "text/cp1251.h"
#include "text/line_file.h"

namespace kremnedol {
namespace {

// Clamping applies on construction, assignment and compound operators. For example, 0 + 30 − 50 =
// −20 becomes 0, and 99 + 7 = 106 becomes 100.
TEST(Need, ClampsEveryWrite) {
    Need need = 150;
    EXPECT_EQ(need, 100);
    need = -5;
    EXPECT_EQ(need, 0);
    need += 30;
    need -= 50;
    EXPECT_EQ(need, 0);
    need = 99;
    need += 7;
    EXPECT_EQ(need, 100);
}

// Exact halves go to the even neighbour, e.g. 2.5 → 2 and −2.5 → −2. 1e6 + 0.5 is exact in a
// double, so it rounds to the even 1000000.
TEST(Round, HalvesGoToTheEvenNeighbour) {
    const std::pair<double, int> cases[] = {
        {0.4, 0},   {0.5, 0},   {1.5, 2}, {2.5, 2},   {1.25, 1},           {-0.5, 0},
        {-1.5, -2}, {-2.5, -2}, {2.6, 3}, {-2.6, -3}, {1e6 + 0.5, 1000000}};
    for (const auto& [x, expected] : cases) EXPECT_EQ(Round(x), expected) << x;
}

TEST(SeededRandom, StaysInRangeAndGivesZeroForEmptyOrNegativeRanges) {
    SeededRandom random(7);
    // A range of zero or below gives 0, and a range of 1 has only 0 to give.
    for (int n : {0, -1, -100}) EXPECT_EQ(random.Random(n), 0);
    EXPECT_EQ(random.Random(1), 0);
    for (int i = 0; i < 1000; ++i) {
        const int v = random.Random(6);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 6);
    }
}

// Only a is reseeded, yet both give the same draws, so the seed set at construction survives
// reseed.
TEST(SeededRandom, PinnedSeedRepeatsAcrossReseeds) {
    SeededRandom a(42), b(42);
    a.reseed();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Random(1000), b.Random(1000));
}

TEST(Calendar, WeekdayNamesWrapAroundTheWeek) {
    EXPECT_EQ(weekdayName(1), "Понедельник");
    EXPECT_EQ(weekdayName(7), "Воскресенье");
    EXPECT_EQ(weekdayName(8), "Понедельник");
}

// Day 0 is 30.12.1899. 36161 is 01.01.1999, and adding 31 days of January and 28 of February, 59
// in all, reaches 01.03.1999.
TEST(Calendar, DayNumbersFollowTheDelphiConvention) {
    EXPECT_EQ(shortDate(36161), "01.01.1999");
    EXPECT_EQ(shortDate(36161 + 59), "01.03.1999");
    EXPECT_EQ(shortDate(36892), "01.01.2001");
    EXPECT_EQ(shortDate(0), "30.12.1899");
    EXPECT_EQ(fromCivil({2000, 2, 29}), 36585);
}

TEST(Cp1251, RoundTripsRussianAndFlagsWhatItCannotCarry) {
    const std::string text = "Ура! Ёжик №5 — «Кремнедол!»";
    EXPECT_EQ(cp1251ToUtf8(utf8ToCp1251(text)), text);
    EXPECT_EQ(utf8ToCp1251("Я"), "\xDF");
    EXPECT_EQ(cp1251ToUtf8("\x98"), "?");    // the one undefined byte
    EXPECT_EQ(utf8ToCp1251("日本"), "??");   // outside the code page
    EXPECT_EQ(utf8ToCp1251("a\xC3"), "a?");  // broken UTF-8
}

// writeLines stores Windows-1251 with CRLF endings. readLines accepts LF, CRLF and a last line
// with no ending, and gives nullopt for a file that does not exist.
TEST(LineFile, WritesCrLfAndReadsBothLineEnds) {
    testing::TempDir dir;
    const auto file = dir / "a.txt";
    ASSERT_TRUE(writeLines(file, {"Привет", "", "end"}));
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(bytes, "\xCF\xF0\xE8\xE2\xE5\xF2\r\n\r\nend\r\n");

    std::ofstream(dir / "lf.txt", std::ios::binary) << "one\ntwo\r\nthree";
    EXPECT_EQ(readLines(dir / "lf.txt"), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(readLines(dir / "missing.txt"), std::nullopt);
}

// A write into a folder that does not exist fails and leaves the earlier content in place.
TEST(LineFile, AtomicReplaceLeavesTheOldFileWhenItCannotWrite) {
    testing::TempDir dir;
    const auto file = dir / "save.txt";
    ASSERT_TRUE(writeLinesAtomically(file, {"old"}));
    ASSERT_TRUE(writeLinesAtomically(file, {"new"}));
    EXPECT_EQ(readFirstLine(file), "new");
    EXPECT_FALSE(writeLinesAtomically(dir / "no-such-folder" / "x.txt", {"x"}));
    EXPECT_EQ(readFirstLine(file), "new");
}

// Paths may hold letters the game's code page lacks; such a file goes to UTF-8 behind a mark.
TEST(LineFile, KeepsWindows1251WhileItCanSpellEveryLine) {
    struct Case {
        std::vector<std::string> lines;
        std::string bytes;
    };
    // "é" is not in Windows-1251, so the whole file is written as UTF-8 behind the EF BB BF mark.
    // A single such line switches every line, as the third case shows.
    const Case cases[] = {
        {{"/home/игра.gcf"}, "/home/\xE8\xE3\xF0\xE0.gcf\r\n"},
        {{"/home/José/игра.gcf"},
         "\xEF\xBB\xBF/home/Jos\xC3\xA9/\xD0\xB8\xD0\xB3\xD1\x80\xD0\xB0.gcf\r\n"},
        {{"ok", "日本"}, "\xEF\xBB\xBFok\r\n\xE6\x97\xA5\xE6\x9C\xAC\r\n"},
        // In Windows-1251 this would begin with the very bytes of the mark.
        {{"п»ї"}, "\xEF\xBB\xBF\xD0\xBF\xC2\xBB\xD1\x97\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encodeLines(c.lines), c.bytes);
        EXPECT_EQ(decodeLines(c.bytes), c.lines);
    }
    // Behind the mark, broken UTF-8 reads as '?' as an undefined byte does without it.
    EXPECT_EQ(decodeLines("\xEF\xBB\xBFx\xC3\r\n"), std::vector<std::string>{"x?"});
}

// A named pipe would block an ordinary read until a writer came. readFirstLine must give nullopt
// at once instead.
TEST(LineFile, AFifoReadsAsUnreadableWithoutWaiting) {
    testing::TempDir dir;
    ASSERT_EQ(::mkfifo((dir / "last.sav").c_str(), 0600), 0);
    EXPECT_EQ(readFirstLine(dir / "last.sav"), std::nullopt);
}

}  // namespace
}  // namespace kremnedol
