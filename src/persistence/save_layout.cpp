/*
 * Builds, once, the ordered table that ties each line, or run of lines, of the plain save to a
 * GameState member. Small factory helpers wrap member pointers into slots: integer and element
 * turn a compile-time member pointer into a get/set pair of plain function pointers, and text,
 * boolean and real store the member pointer itself. The position of an entry in the vector is its
 * position in the file. Moving, inserting or deleting an entry therefore changes which line every
 * later value is read from. saveLayout hands out the one shared table.
 */
#include "save_layout.h"

namespace kremnedol {

namespace {

// Added on writing and taken off on reading.
constexpr int kSalaryAmount = 272;
// Money is stored with 383 added, so 1000 in the game appears as 1383 in the file.
constexpr int kMoneyAmount = 383;
// Experience is stored with 228 added, so 50 experience appears as 278.
constexpr int kExperienceAmount = 228;

// Field is a pointer to an int member, passed as a template argument so that the lambdas need no
// capture. Captureless lambdas convert to the plain function pointers IntSlot holds, and each
// distinct Field instantiates its own pair. storedAmount defaults to 0, meaning the value is
// stored as is.
template <auto Field>
IntSlot integer(IntRange range, int storedAmount = 0) {
    // The braced list follows IntSlot's member order: getter, setter, range, stored amount.
    return {[](const GameState& s) -> int { return s.*Field; },
            [](GameState& s, int value) { s.*Field = value; }, range, storedAmount};
}

// Array is a pointer to an array member and Index is fixed at compile time: element<&S::osPrices,
// 2> reads and writes osPrices[2]. Array elements never carry a stored amount.
template <auto Array, std::size_t Index>
IntSlot element(IntRange range) {
    return {[](const GameState& s) { return (s.*Array)[Index]; },
            [](GameState& s, int value) { (s.*Array)[Index] = value; }, range, 0};
}

// text, boolean and real only wrap a member pointer (and, for real, its range), so that every
// table entry reads the same way.
TextSlot text(std::string GameState::*field) {
    return {field};
}
BoolSlot boolean(bool GameState::*field) {
    return {field};
}
// A real slot keeps the member pointer and the RealRange its stored value is checked against.
RealSlot real(double GameState::*field, RealRange range) {
    return {field, range};
}

using S = GameState;

// Each entry converts implicitly into the SaveSlot variant, so plain members, array elements and
// the four special slots share one list.
std::vector<SaveSlot> buildLayout() {
    // In block A the trailing numbers count file positions 1 to 97. Salary (2), money (22) and
    // experience (39) carry stored amounts. OsTitlesSlot at 97 expands into a run of lines that
    // makes up block B. PendingVirusesSlot in block D relies on pendingVirusCount at position 61
    // having been read earlier, so that count must stay ahead of it. Blocks C and E are
    // unnumbered, and their order is binding as written, including bbsParamB before bbsParamA.
    return {
        // Block A
        text(&S::statusText),                                          // 1
        integer<&S::salary>(kAmountRange, kSalaryAmount),              // 2
        integer<&S::softPacksLarge>(kCountRange),                      // 3
        boolean(&S::autoCheckOn),                                      // 4
        integer<&S::cdSpeed>(kCountRange),                             // 5
        integer<&S::virusFillIndex>(kMarkRange),                       // 6
        integer<&S::autoCheckDays>(kCountRange),                       // 7
        boolean(&S::clickSoundOn),                                     // 8
        boolean(&S::spareFlag2),                                       // 9
        integer<&S::cheatKeyCount>(kMarkRange),                        // 10
        CheatBufferSlot{},                                             // 11
        integer<&S::stockRollCount>(kMarkRange),                       // 12
        integer<&S::osDeadlineHour>(kHourRange),                       // 13
        integer<&S::bonusAmount>(kCountRange),                         // 14
        real(&S::currentDate, kDateRange),                             // 15
        real(&S::nextInternetFeeDate, kDateRange),                     // 16
        boolean(&S::softShopOpen),                                     // 17
        boolean(&S::scanWindowOpen),                                   // 18
        boolean(&S::employed),                                         // 19
        integer<&S::softPacksSmall>(kCountRange),                      // 20
        integer<&S::stockRollCategory>(kMarkRange),                    // 21
        integer<&S::money>(kMoneyRange, kMoneyAmount),                 // 22
        integer<&S::softPacksNormal>(kCountRange),                     // 23
        integer<&S::modemSpeed>(kCountRange),                          // 24
        boolean(&S::spareFlag3),                                       // 25
        integer<&S::virusDamageKind>(kMarkRange),                      // 26
        integer<&S::flickerTicks>(kMarkRange),                         // 27
        text(&S::spareText),                                           // 28
        integer<&S::softPacksSome>(kCountRange),                       // 29
        boolean(&S::virusAttackActive),                                // 30
        integer<&S::osSize>(kCountRange),                              // 31
        integer<&S::osLevel>(kLevelRange),                             // 32
        real(&S::osDeadlineDate, kDateRange),                          // 33
        real(&S::dailyExpGain, kDailyGainRange),                       // 34
        real(&S::spareDate, kDateRange),                               // 35
        integer<&S::stockRollItem>(kMarkRange),                        // 36
        integer<&S::cpuLevel>(kCpuLevelRange),                         // 37
        text(&S::playerName),                                          // 38
        integer<&S::experience>(kExperienceRange, kExperienceAmount),  // 39
        integer<&S::languageLevel>(kLevelRange),                       // 40
        integer<&S::ownProgram>(kCountRange),                          // 41
        integer<&S::ramSize>(kCountRange),                             // 42
        integer<&S::expRoll>(kMarkRange),                              // 43
        integer<&S::diskUsed>(kCountRange),                            // 44
        integer<&S::hddSize>(kCountRange),                             // 45
        boolean(&S::spareFlag4),                                       // 46
        boolean(&S::reachedTeapot),                                    // 47
        boolean(&S::reachedUser),                                      // 48
        boolean(&S::reachedProgrammer),                                // 49
        boolean(&S::reachedSysadmin),                                  // 50
        boolean(&S::reachedHacker),                                    // 51
        boolean(&S::spareFlag1),                                       // 52
        real(&S::startDate, kDateRange),                               // 53
        real(&S::nextAutoCheckDate, kDateRange),                       // 54
        integer<&S::pirateCds>(kPirateCdRange),                        // 55
        integer<&S::hour>(kHourRange),                                 // 56
        real(&S::bbsDate, kDateRange),                                 // 57
        text(&S::cheatUserName),                                       // 58
        boolean(&S::osCheckOk),                                        // 59
        integer<&S::virusAttackHour>(kHourRange),                      // 60
        integer<&S::pendingVirusCount>(kVirusRange),                   // 61
        real(&S::virusAttackDate, kDateRange),                         // 62
        boolean(&S::osWarningGiven),                                   // 63
        boolean(&S::jobLoader),                                        // 64
        boolean(&S::jobHacker),                                        // 65
        boolean(&S::jobWaiter),                                        // 66
        boolean(&S::jobSeller),                                        // 67
        boolean(&S::jobProgrammer),                                    // 68
        integer<&S::reputation>(kCountRange),                          // 69
        boolean(&S::missionsBlocked),                                  // 70
        text(&S::providerName),                                        // 71
        integer<&S::providerFee>(kAmountRange),                        // 72
        text(&S::shopCurrentItem),                                     // 73
        boolean(&S::spareFlag5),                                       // 74
        integer<&S::antivirusSize>(kCountRange),                       // 75
        integer<&S::antivirusLevel>(kLevelRange),                      // 76
        text(&S::antivirusName),                                       // 77
        text(&S::languageName),                                        // 78
        integer<&S::languageSize>(kCountRange),                        // 79
        BbsButtonSlot{},                                               // 80
        integer<&S::bbsScore>(kCountRange),                            // 81
        integer<&S::ownProgramLevel>(kLevelRange),                     // 82
        text(&S::cpuText),                                             // 83
        text(&S::ramText),                                             // 84
        text(&S::cdText),                                              // 85
        text(&S::modemText),                                           // 86
        text(&S::hddText),                                             // 87
        text(&S::multimediaText),                                      // 88
        text(&S::osText),                                              // 89
        text(&S::diskUsedText),                                        // 90
        text(&S::languageText),                                        // 91
        text(&S::jobText),                                             // 92
        text(&S::payText),                                             // 93
        text(&S::antivirusText),                                       // 94
        boolean(&S::cdWriter),                                         // 95
        text(&S::bbsName),                                             // 96
        OsTitlesSlot{},                                                // 97 and block B
        // Block C
        real(&S::nextRaiseDate, kDateRange),
        integer<&S::lamerTaskState>(kMarkRange),
        integer<&S::bbsParamB>(kMarkRange),
        integer<&S::bbsParamA>(kMarkRange),
        integer<&S::protectionLevel>(kCountRange),
        integer<&S::weekday>(kWeekdayRange),
        text(&S::weekdayText),
        // Block D
        PendingVirusesSlot{},
        // Block E
        element<&S::osPrices, 0>(kAmountRange),
        element<&S::osPrices, 1>(kAmountRange),
        element<&S::osPrices, 2>(kAmountRange),
        element<&S::osPrices, 3>(kAmountRange),
        element<&S::osPrices, 4>(kAmountRange),
        element<&S::antivirusPrices, 0>(kAmountRange),
        element<&S::antivirusPrices, 1>(kAmountRange),
        element<&S::antivirusPrices, 2>(kAmountRange),
        element<&S::antivirusPrices, 3>(kAmountRange),
        element<&S::languagePrices, 0>(kAmountRange),
        element<&S::languagePrices, 1>(kAmountRange),
        element<&S::languagePrices, 2>(kAmountRange),
        element<&S::languagePrices, 3>(kAmountRange),
        element<&S::languagePrices, 4>(kAmountRange),
        element<&S::languagePrices, 5>(kAmountRange),
        integer<&S::protectionPrice>(kAmountRange),
        boolean(&S::internetHintDone),
        element<&S::osOwned, 0>(kFlagRange),
        element<&S::osOwned, 1>(kFlagRange),
        element<&S::osOwned, 2>(kFlagRange),
        element<&S::osOwned, 3>(kFlagRange),
        element<&S::osOwned, 4>(kFlagRange),
        integer<&S::repriceDay>(kMarkRange),
        integer<&S::maskingProgram>(kFlagRange),
        boolean(&S::reached500),
        boolean(&S::cpuCooler),
        text(&S::chairsName),
        integer<&S::chairsLevel>(kLevelRange),
        text(&S::tableName),
        integer<&S::tableLevel>(kLevelRange),
        text(&S::kitchenName),
        integer<&S::kitchenLevel>(kLevelRange),
        text(&S::bedName),
        integer<&S::bedLevel>(kLevelRange),
        text(&S::bathName),
        integer<&S::bathLevel>(kLevelRange),
        text(&S::entertainmentName),
        integer<&S::entertainmentLevel>(kLevelRange),
        integer<&S::houseLevel>(kLevelRange),
        integer<&S::homeNorm>(kLevelRange),
        integer<&S::mood>(kNeedRange),
        integer<&S::satiety>(kNeedRange),
        integer<&S::energy>(kNeedRange),
        integer<&S::comfort>(kNeedRange),
    };
}

}  // namespace

const std::vector<SaveSlot>& saveLayout() {
    // A function-local static is built on the first call, and C++ makes that initialisation happen
    // once even under concurrent calls. Every later call returns the same vector, which lives
    // until the program ends.
    static const std::vector<SaveSlot> layout = buildLayout();
    return layout;
}

}  // namespace kremnedol
