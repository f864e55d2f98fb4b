/*
 * Checks the plain-text save format line by line. writePlainSave turns a GameState into lines:
 * some numbers are stored with a fixed offset, dates as reals in exponent form, booleans as TRUE
 * or FALSE, and text without control characters. readPlainSave reads them back starting from the
 * game in progress it is given, so fields the format does not store keep their current values. The
 * line count depends on the number of owned OS titles and pending viruses, which shifts every
 * later line. Values the rules cannot compute with are refused with a reason and a line number,
 * while values beyond the save's ranges are clamped when written.
 */
#include "plain_save.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <variant>

#include "sample_game.h"
#include "save_layout.h"

namespace kremnedol {
namespace {

using persistence_test::sampleGame;
using Reason = PlainSaveRefusal::Reason;

// The sample game as the save file must hold it, line by line.
const std::vector<std::string> kSampleLines = {
    "Сисадмин",                 // 1 statusText
    "422",                      // 2 salary + 272
    "3",                        // 3 softPacksLarge
    "TRUE",                     // 4 autoCheckOn
    "24",                       // 5 cdSpeed
    "2",                        // 6 virusFillIndex
    "2",                        // 7 autoCheckDays
    "TRUE",                     // 8 clickSoundOn
    "TRUE",                     // 9 spareFlag2
    "7",                        // 10 cheatKeyCount
    " ",                        // 11 cheatBuffer
    "4",                        // 12 stockRollCount
    "13",                       // 13 osDeadlineHour
    "25",                       // 14 bonusAmount
    " 3.62000000000000E+0004",  // 15 currentDate
    " 3.62100000000000E+0004",  // 16 nextInternetFeeDate
    "TRUE",                     // 17 softShopOpen
    "TRUE",                     // 18 scanWindowOpen
    "TRUE",                     // 19 employed
    "1",                        // 20 softPacksSmall
    "5",                        // 21 stockRollCategory
    "-617",                     // 22 money + 383
    "2",                        // 23 softPacksNormal
    "33600",                    // 24 modemSpeed
    "TRUE",                     // 25 spareFlag3
    "3",                        // 26 virusDamageKind
    "9",                        // 27 flickerTicks
    "запас",                    // 28 spareText
    "6",                        // 29 softPacksSome
    "TRUE",                     // 30 virusAttackActive
    "100",                      // 31 osSize
    "3",                        // 32 osLevel
    " 3.62010000000000E+0004",  // 33 osDeadlineDate
    " 1.20000000000000E+0001",  // 34 dailyExpGain
    "-1.50000000000000E+0000",  // 35 spareDate
    "8",                        // 36 stockRollItem
    "4",                        // 37 cpuLevel
    "Вася Пупкин",              // 38 playerName
    "978",                      // 39 experience + 228
    "3",                        // 40 languageLevel
    "2",                        // 41 ownProgram
    "64",                       // 42 ramSize
    "5",                        // 43 expRoll
    "321",                      // 44 diskUsed
    "2100",                     // 45 hddSize
    "TRUE",                     // 46 spareFlag4
    "TRUE",                     // 47 reachedTeapot
    "TRUE",                     // 48 reachedUser
    "FALSE",                    // 49 reachedProgrammer
    "TRUE",                     // 50 reachedSysadmin
    "FALSE",                    // 51 reachedHacker
    "TRUE",                     // 52 spareFlag1
    " 3.61610000000000E+0004",  // 53 startDate
    " 3.62020000000000E+0004",  // 54 nextAutoCheckDate
    "40",                       // 55 pirateCds
    "17",                       // 56 hour
    " 3.61900000000000E+0004",  // 57 bbsDate
    "hacker",                   // 58 cheatUserName
    "FALSE",                    // 59 osCheckOk
    "11",                       // 60 virusAttackHour
    "2",                        // 61 pendingVirusCount
    " 3.62030000000000E+0004",  // 62 virusAttackDate
    "TRUE",                     // 63 osWarningGiven
    "FALSE",                    // 64 jobLoader
    "TRUE",                     // 65 jobHacker
    "FALSE",                    // 66 jobWaiter
    "FALSE",                    // 67 jobSeller
    "FALSE",                    // 68 jobProgrammer
    "55",                       // 69 reputation
    "TRUE",                     // 70 missionsBlocked
    "СуперНет",                 // 71 providerName
    "30",                       // 72 providerFee
    "Pentium II 266",           // 73 shopCurrentItem
    "TRUE",                     // 74 spareFlag5
    "15",                       // 75 antivirusSize
    "2",                        // 76 antivirusLevel
    "DrWeb 4.03",               // 77 antivirusName
    "TP 7.0",                   // 78 languageName
    "8",                        // 79 languageSize
    "Грохнуть",                 // 80 bbsCreated
    "123",                      // 81 bbsScore
    "3",                        // 82 ownProgramLevel
    "Pentium II 266",           // 83 cpuText
    "64 Mb",                    // 84 ramText
    "ASUS 24x (CD-W)",          // 85 cdText
    "Модем 33600",              // 86 modemText
    "2100 Mb",                  // 87 hddText
    "Звуковуха",                // 88 multimediaText
    "Windows 95",               // 89 osText
    "321 Mb",                   // 90 diskUsedText
    "TP 7.0",                   // 91 languageText
    "Хакер",                    // 92 jobText
    "$150 в неделю",            // 93 payText
    "DrWeb 4.03",               // 94 antivirusText
    "TRUE",                     // 95 cdWriter
    "Тёмная сторона",           // 96 bbsName
    "3",                        // 97 L
    "Dos 5.0",                  // B
    "Windows 3.11",             //
    "Windows 95",               //
    " 3.62040000000000E+0004",  // C1 nextRaiseDate
    "10",                       // C2 lamerTaskState
    "44",                       // C3 bbsParamB
    "33",                       // C4 bbsParamA
    "5",                        // C5 protectionLevel
    "4",                        // C6 weekday
    "Четверг",                  // C7 weekdayText
    "3",                        // D pendingViruses
    "5",                        //
    "31",                       // E1..E5 osPrices
    "52",                       //
    "73",                       //
    "94",                       //
    "125",                      //
    "6",                        // E6..E9 antivirusPrices
    "16",                       //
    "31",                       //
    "46",                       //
    "-4",                       // E10..E15 languagePrices
    "16",                       //
    "36",                       //
    "61",                       //
    "71",                       //
    "81",                       //
    "21",                       // E16 protectionPrice
    "TRUE",                     // E17 internetHintDone
    "1",                        // E18..E22 osOwned
    "1",                        //
    "1",                        //
    "0",                        //
    "0",                        //
    "45",                       // E23 repriceDay
    "1",                        // E24 maskingProgram
    "TRUE",                     // E25 reached500
    "TRUE",                     // E26 cpuCooler
    "Табуретки",                // E27
    "1",                        // E28
    "Стол письменный",          // E29
    "2",                        // E30
    "Плита",                    // E31
    "3",                        // E32
    "Диван",                    // E33
    "4",                        // E34
    "Джакузи",                  // E35
    "5",                        // E36
    "Телевизор",                // E37
    "6",                        // E38
    "3",                        // E39 houseLevel
    "4",                        // E40 homeNorm
    "61",                       // E41 mood
    "72",                       // E42 satiety
    "83",                       // E43 energy
    "44",                       // E44 comfort
};

// Replaces line `number`, counted from 1, in a copy of the sample; `at` throws if the number is
// past the end.
std::vector<std::string> withLine(std::size_t number, std::string text) {
    std::vector<std::string> lines = kSampleLines;
    lines.at(number - 1) = std::move(text);
    return lines;
}

// Throws on a refusal, so a test using this helper fails with that message instead of reading a
// state that does not exist.
GameState loaded(const PlainSaveOutcome& outcome) {
    const auto* game = std::get_if<LoadedGame>(&outcome);
    if (!game) throw std::runtime_error("the save was refused");
    return game->state;
}

// The sample must come out exactly: 153 lines, that is 148 fixed lines plus three titles and two
// pending viruses.
TEST(PlainSave, WritesEveryStoredValueOnItsOwnLine) {
    const auto lines = writePlainSave(sampleGame());
    ASSERT_EQ(lines.size(), kSampleLines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i], kSampleLines[i]) << "line " << i + 1;
    }
}

// The stored money line -617 reads back as -1000, since money is stored 383 higher. cheatBuffer
// comes back in LoadedGame beside the state.
TEST(PlainSave, ReadsBackEveryStoredValue) {
    const PlainSaveOutcome outcome = readPlainSave(kSampleLines, GameState{});
    const auto& game = std::get<LoadedGame>(outcome);
    EXPECT_EQ(writePlainSave(game.state), kSampleLines);
    EXPECT_EQ(game.cheatBuffer, " ");
    EXPECT_EQ(game.state.money, -1000);
    EXPECT_EQ(game.state.playerName, "Вася Пупкин");
    EXPECT_EQ(game.state.ownedOsTitles,
              (std::vector<std::string>{"Dos 5.0", "Windows 3.11", "Windows 95"}));
    EXPECT_EQ(game.state.pendingViruses, (std::array<int, 5>{3, 5, 0, 0, 0}));
    EXPECT_EQ(game.state.satiety, 72);
    EXPECT_TRUE(game.state.bbsCreated);
}

// Each owned title and each pending virus adds one line to the 148 fixed ones. The titles survive
// the round trip in every case, including none.
TEST(PlainSave, LineCountGrowsWithTitlesAndViruses) {
    struct Case {
        int titles;
        int viruses;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{0, 5}, Case{4, 3}}) {
        GameState state;
        state.ownedOsTitles.assign(c.titles, "Dos 5.0");
        state.pendingVirusCount = c.viruses;
        const auto lines = writePlainSave(state);
        EXPECT_EQ(lines.size(), 148u + c.titles + c.viruses) << c.titles << " " << c.viruses;
        EXPECT_EQ(std::get<LoadedGame>(readPlainSave(lines, GameState{})).state.ownedOsTitles,
                  state.ownedOsTitles);
    }
}

// The writer clamps: INT_MAX money becomes the top of the money range, satiety -5 becomes 0, 1e308
// becomes the last date, NaN becomes the first, and pending virus levels 9 and -1 become 5 and 0.
TEST(PlainSave, ValuesBeyondWhatTheRulesTakeAreWrittenAtTheNearestEdge) {
    GameState state;
    state.money = INT_MAX;
    state.experience = INT_MIN;
    state.hour = 1000;
    state.satiety = -5;
    state.currentDate = 1e308;
    state.startDate = std::nan("");
    state.pendingVirusCount = 2;
    state.pendingViruses = {9, -1, 0, 0, 0};
    const GameState back = loaded(readPlainSave(writePlainSave(state), GameState{}));
    EXPECT_EQ(back.money, kMoneyRange.high);
    EXPECT_EQ(back.experience, kExperienceRange.low);
    EXPECT_EQ(back.hour, kHourRange.high);
    EXPECT_EQ(back.satiety, 0);
    EXPECT_EQ(back.currentDate, kDateRange.high);
    EXPECT_EQ(back.startDate, kDateRange.low);
    EXPECT_EQ(back.pendingViruses, (std::array<int, 5>{5, 0, 0, 0, 0}));
}

TEST(PlainSave, EveryTextFieldLosesItsControlCharactersAndLoadsBack) {
    // Runs over every text slot in the save layout; the pointer to member lets one loop set each
    // text field in turn.
    for (const SaveSlot& slot : saveLayout()) {
        const auto* text = std::get_if<TextSlot>(&slot);
        if (!text) continue;
        GameState state = sampleGame();
        // CR, LF, tab, DEL and SOH must all vanish without adding lines, leaving "abcde". The
        // literal is split so that \x01 does not swallow the hex digit e.
        state.*text->field =
            "a\r\nb\nc\td\x7F\x01"
            "e\r";
        const auto lines = writePlainSave(state);
        ASSERT_EQ(lines.size(), kSampleLines.size());
        const GameState back = loaded(readPlainSave(lines, GameState{}));
        EXPECT_EQ(back.*text->field, "abcde");
    }
}

// 130 lines load, and 129 lines are refused with the reason TooShort.
TEST(PlainSave, NeedsAtLeast130Lines) {
    const std::vector<std::string> shortest(kSampleLines.begin(), kSampleLines.begin() + 130);
    EXPECT_TRUE(std::holds_alternative<LoadedGame>(readPlainSave(shortest, GameState{})));

    const std::vector<std::string> tooShort(shortest.begin(), shortest.end() - 1);
    const PlainSaveOutcome outcome = readPlainSave(tooShort, GameState{});
    const auto* refusal = std::get_if<PlainSaveRefusal>(&outcome);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->reason, Reason::TooShort);
}

TEST(PlainSave, ShortFileLoadsWithDefaultsAfterItsLastLine) {
    // 135 lines end with E26 (cpuCooler).
    const std::vector<std::string> lines(kSampleLines.begin(), kSampleLines.begin() + 135);
    const GameState s = loaded(readPlainSave(lines, GameState{}));
    EXPECT_TRUE(s.cpuCooler);
    EXPECT_EQ(s.osOwned, (std::array<int, 5>{1, 1, 1, 0, 0}));
    EXPECT_EQ(s.chairsName, "");
    EXPECT_EQ(s.chairsLevel, 0);
    EXPECT_EQ(s.entertainmentName, "");
    EXPECT_EQ(s.houseLevel, 0);
    EXPECT_EQ(s.homeNorm, 0);
    EXPECT_EQ(s.satiety, 0);
    EXPECT_EQ(s.comfort, 0);
}

// Only the exact text TRUE reads as true. Other casing, surrounding spaces, 1 and an empty line
// all read as false rather than being refused.
TEST(PlainSave, OnlyUpperCaseTrueIsTrue) {
    for (const char* text : {"true", "True", "TRUE ", " TRUE", "1", ""}) {
        EXPECT_FALSE(loaded(readPlainSave(withLine(4, text), GameState{})).autoCheckOn) << text;
    }
    EXPECT_TRUE(loaded(readPlainSave(withLine(4, "TRUE"), GameState{})).autoCheckOn);
}

TEST(PlainSave, BbsExistsExactlyWhenItsButtonSaysKill) {
    EXPECT_TRUE(loaded(readPlainSave(withLine(80, "Грохнуть"), GameState{})).bbsCreated);
    EXPECT_FALSE(loaded(readPlainSave(withLine(80, "Создать"), GameState{})).bbsCreated);
    EXPECT_FALSE(loaded(readPlainSave(withLine(80, "грохнуть"), GameState{})).bbsCreated);
    GameState noBbs;
    EXPECT_EQ(writePlainSave(noBbs)[79], "Создать");
}

TEST(PlainSave, RefusesUnreadableValuesAndImpossibleCounts) {
    struct Case {
        const char* what;
        std::size_t line;
        const char* text;
        Reason reason;
    };
    const Case cases[] = {
        {"boolean where an integer belongs", 2, "FALSE", Reason::UnreadableValue},
        {"integer beyond 32 bits", 22, "2147483648", Reason::UnreadableValue},
        {"fraction where an integer belongs", 39, "1.5", Reason::UnreadableValue},
        {"word where a date belongs", 15, "сегодня", Reason::UnreadableValue},
        {"not-a-number date", 53, "NAN", Reason::UnreadableValue},
        {"empty integer line", 3, "", Reason::UnreadableValue},
        {"unreadable last line", 153, "x", Reason::UnreadableValue},
        {"six pending viruses", 61, "6", Reason::ValueOutOfRange},
        {"negative virus count", 61, "-1", Reason::ValueOutOfRange},
        {"negative title count", 97, "-1", Reason::CountOutOfRange},
        {"title count past the end", 97, "1000", Reason::CountOutOfRange},
    };
    for (const Case& c : cases) {
        const PlainSaveOutcome outcome = readPlainSave(withLine(c.line, c.text), GameState{});
        const auto* refusal = std::get_if<PlainSaveRefusal>(&outcome);
        ASSERT_NE(refusal, nullptr) << c.what;
        EXPECT_EQ(refusal->reason, c.reason) << c.what;
    }
}

// The sample has three titles and two viruses: block C starts at line 101, block E at 110.
TEST(PlainSave, RefusesValuesTheRulesCannotComputeWith) {
    struct Case {
        const char* what;
        std::size_t line;
        const char* text;
    };
    const Case cases[] = {
        {"hour at the top of int", 56, "2147483647"},
        {"hour before -1", 56, "-2"},
        {"hour past 23", 56, "24"},
        {"weekday 0", 106, "0"},
        {"weekday 8", 106, "8"},
        {"today far beyond year 9999", 15, "1e308"},
        {"start before year 1", 53, "-693594"},
        {"money over a billion", 22, "1000000384"},
        {"money stored at the bottom of int", 22, "-2147483648"},
        {"experience over ten million", 39, "10000229"},
        {"pirate CDs the offer cannot multiply", 55, "10001"},
        {"processor level 9", 37, "9"},
        {"antivirus level 7", 76, "7"},
        {"pending virus of level 6", 108, "6"},
        {"house level 7", 148, "7"},
        {"satiety 101", 151, "101"},
        {"hard disk of two billion MB", 45, "2000000000"},
    };
    for (const Case& c : cases) {
        const PlainSaveOutcome outcome = readPlainSave(withLine(c.line, c.text), GameState{});
        const auto* refusal = std::get_if<PlainSaveRefusal>(&outcome);
        ASSERT_NE(refusal, nullptr) << c.what;
        EXPECT_EQ(refusal->reason, Reason::ValueOutOfRange) << c.what;
        EXPECT_EQ(refusal->line, c.line) << c.what;
    }
}

TEST(PlainSave, LoadsValuesAtTheEdgesOfTheirRanges) {
    struct Case {
        std::size_t line;
        const char* text;
    };
    // These are the accepted ends: hour -1 to 23, weekday 1 to 7, dates -693593 to 2958465, stored
    // money 1000000383 and -999999617 (plus and minus one billion), and satiety 0 to 100.
    for (const Case c : {Case{56, "-1"}, Case{56, "23"}, Case{106, "1"}, Case{106, "7"},
                         Case{15, "-693593"}, Case{15, "2958465"}, Case{22, "1000000383"},
                         Case{22, "-999999617"}, Case{151, "0"}, Case{151, "100"}}) {
        EXPECT_TRUE(std::holds_alternative<LoadedGame>(
            readPlainSave(withLine(c.line, c.text), GameState{})))
            << "line " << c.line << ": " << c.text;
    }
}

// A past auto-check date of 36000 becomes 36201, and a past raise date of 36199 becomes 36204.
// Dates on or after the loaded day stay as they are.
TEST(PlainSave, MovesScheduleDatesThatLieBeforeTheLoadedDay) {
    struct Case {
        Date autoCheck, raise, expectedAutoCheck, expectedRaise;
    };
    // The loaded day is 36200.
    const Case cases[] = {
        {36000, 36199, 36201, 36204},  // past
        {36200, 36200, 36200, 36200},  // today stays
        {36230, 36207, 36230, 36207},  // future stays
    };
    for (const Case& c : cases) {
        auto lines = withLine(54, std::to_string(c.autoCheck));
        lines[97 + 3] = std::to_string(c.raise);  // C1, after the three titles
        const GameState s = loaded(readPlainSave(lines, GameState{}));
        EXPECT_EQ(s.nextAutoCheckDate, c.expectedAutoCheck) << c.autoCheck;
        EXPECT_EQ(s.nextRaiseDate, c.expectedRaise) << c.raise;
    }
}

// The second argument is the game in progress: each field that the format does not store keeps its
// value from it.
TEST(PlainSave, ValuesNotStoredKeepThoseOfTheGameInProgress) {
    GameState current;
    current.gameCompleted = true;
    current.lamerTaskHours = 5;
    current.lamerTaskBusy = true;
    current.cpuHeat = 4;
    current.coolHour = 9;
    current.cpuCooled = true;
    current.installedOsName = "Windows 98";
    current.raisePending = 3;
    current.jobCashier = true;
    current.jobSecretary = true;
    current.jobAccountant = true;
    current.jobClerk = true;
    current.modemLevel = 5;
    current.ramLevel = 6;
    current.wholesalePrice = 77;
    current.hintBaseDate = 36100;
    current.pendingViruses = {1, 1, 4, 4, 4};

    // The sample lines are read over `current`, so only the stored fields change.
    const GameState s = loaded(readPlainSave(kSampleLines, current));
    EXPECT_TRUE(s.gameCompleted);
    EXPECT_EQ(s.lamerTaskHours, 5);
    EXPECT_TRUE(s.lamerTaskBusy);
    EXPECT_EQ(s.cpuHeat, 4);
    EXPECT_EQ(s.coolHour, 9);
    EXPECT_TRUE(s.cpuCooled);
    EXPECT_EQ(s.installedOsName, "Windows 98");
    EXPECT_EQ(s.raisePending, 3);
    EXPECT_TRUE(s.jobCashier && s.jobSecretary && s.jobAccountant && s.jobClerk);
    EXPECT_EQ(s.modemLevel, 5);
    EXPECT_EQ(s.ramLevel, 6);
    EXPECT_EQ(s.wholesalePrice, 77);
    EXPECT_EQ(s.hintBaseDate, 36100);
    // Only the two scheduled viruses are stored; the other slots stay.
    EXPECT_EQ(s.pendingViruses, (std::array<int, 5>{3, 5, 4, 4, 4}));
}

}  // namespace
}  // namespace kremnedol
