#include "save_layout.h"

namespace kremnedol {

namespace {

// Added on writing and taken off on reading.
constexpr int kSalaryAmount = 272;
constexpr int kMoneyAmount = 383;
constexpr int kExperienceAmount = 228;

template <auto Field>
IntSlot integer(int storedAmount = 0) {
    return {[](const GameState& s) -> int { return s.*Field; },
            [](GameState& s, int value) { s.*Field = value; }, storedAmount};
}

template <auto Array, std::size_t Index>
IntSlot element() {
    return {[](const GameState& s) { return (s.*Array)[Index]; },
            [](GameState& s, int value) { (s.*Array)[Index] = value; }, 0};
}

TextSlot text(std::string GameState::*field) {
    return {field};
}
BoolSlot boolean(bool GameState::*field) {
    return {field};
}
RealSlot real(double GameState::*field) {
    return {field};
}

using S = GameState;

std::vector<SaveSlot> buildLayout() {
    return {
        // Block A
        text(&S::statusText),                        // 1
        integer<&S::salary>(kSalaryAmount),          // 2
        integer<&S::softPacksLarge>(),               // 3
        boolean(&S::autoCheckOn),                    // 4
        integer<&S::cdSpeed>(),                      // 5
        integer<&S::virusFillIndex>(),               // 6
        integer<&S::autoCheckDays>(),                // 7
        boolean(&S::clickSoundOn),                   // 8
        boolean(&S::spareFlag2),                     // 9
        integer<&S::cheatKeyCount>(),                // 10
        CheatBufferSlot{},                           // 11
        integer<&S::stockRollCount>(),               // 12
        integer<&S::osDeadlineHour>(),               // 13
        integer<&S::bonusAmount>(),                  // 14
        real(&S::currentDate),                       // 15
        real(&S::nextInternetFeeDate),               // 16
        boolean(&S::softShopOpen),                   // 17
        boolean(&S::scanWindowOpen),                 // 18
        boolean(&S::employed),                       // 19
        integer<&S::softPacksSmall>(),               // 20
        integer<&S::stockRollCategory>(),            // 21
        integer<&S::money>(kMoneyAmount),            // 22
        integer<&S::softPacksNormal>(),              // 23
        integer<&S::modemSpeed>(),                   // 24
        boolean(&S::spareFlag3),                     // 25
        integer<&S::virusDamageKind>(),              // 26
        integer<&S::flickerTicks>(),                 // 27
        text(&S::spareText),                         // 28
        integer<&S::softPacksSome>(),                // 29
        boolean(&S::virusAttackActive),              // 30
        integer<&S::osSize>(),                       // 31
        integer<&S::osLevel>(),                      // 32
        real(&S::osDeadlineDate),                    // 33
        real(&S::dailyExpGain),                      // 34
        real(&S::spareDate),                         // 35
        integer<&S::stockRollItem>(),                // 36
        integer<&S::cpuLevel>(),                     // 37
        text(&S::playerName),                        // 38
        integer<&S::experience>(kExperienceAmount),  // 39
        integer<&S::languageLevel>(),                // 40
        integer<&S::ownProgram>(),                   // 41
        integer<&S::ramSize>(),                      // 42
        integer<&S::expRoll>(),                      // 43
        integer<&S::diskUsed>(),                     // 44
        integer<&S::hddSize>(),                      // 45
        boolean(&S::spareFlag4),                     // 46
        boolean(&S::reachedTeapot),                  // 47
        boolean(&S::reachedUser),                    // 48
        boolean(&S::reachedProgrammer),              // 49
        boolean(&S::reachedSysadmin),                // 50
        boolean(&S::reachedHacker),                  // 51
        boolean(&S::spareFlag1),                     // 52
        real(&S::startDate),                         // 53
        real(&S::nextAutoCheckDate),                 // 54
        integer<&S::pirateCds>(),                    // 55
        integer<&S::hour>(),                         // 56
        real(&S::bbsDate),                           // 57
        text(&S::cheatUserName),                     // 58
        boolean(&S::osCheckOk),                      // 59
        integer<&S::virusAttackHour>(),              // 60
        integer<&S::pendingVirusCount>(),            // 61
        real(&S::virusAttackDate),                   // 62
        boolean(&S::osWarningGiven),                 // 63
        boolean(&S::jobLoader),                      // 64
        boolean(&S::jobHacker),                      // 65
        boolean(&S::jobWaiter),                      // 66
        boolean(&S::jobSeller),                      // 67
        boolean(&S::jobProgrammer),                  // 68
        integer<&S::reputation>(),                   // 69
        boolean(&S::missionsBlocked),                // 70
        text(&S::providerName),                      // 71
        integer<&S::providerFee>(),                  // 72
        text(&S::shopCurrentItem),                   // 73
        boolean(&S::spareFlag5),                     // 74
        integer<&S::antivirusSize>(),                // 75
        integer<&S::antivirusLevel>(),               // 76
        text(&S::antivirusName),                     // 77
        text(&S::languageName),                      // 78
        integer<&S::languageSize>(),                 // 79
        BbsButtonSlot{},                             // 80
        integer<&S::bbsScore>(),                     // 81
        integer<&S::ownProgramLevel>(),              // 82
        text(&S::cpuText),                           // 83
        text(&S::ramText),                           // 84
        text(&S::cdText),                            // 85
        text(&S::modemText),                         // 86
        text(&S::hddText),                           // 87
        text(&S::multimediaText),                    // 88
        text(&S::osText),                            // 89
        text(&S::diskUsedText),                      // 90
        text(&S::languageText),                      // 91
        text(&S::jobText),                           // 92
        text(&S::payText),                           // 93
        text(&S::antivirusText),                     // 94
        boolean(&S::cdWriter),                       // 95
        text(&S::bbsName),                           // 96
        OsTitlesSlot{},                              // 97 and block B
        // Block C
        real(&S::nextRaiseDate),
        integer<&S::lamerTaskState>(),
        integer<&S::bbsParamB>(),
        integer<&S::bbsParamA>(),
        integer<&S::protectionLevel>(),
        integer<&S::weekday>(),
        text(&S::weekdayText),
        // Block D
        PendingVirusesSlot{},
        // Block E
        element<&S::osPrices, 0>(),
        element<&S::osPrices, 1>(),
        element<&S::osPrices, 2>(),
        element<&S::osPrices, 3>(),
        element<&S::osPrices, 4>(),
        element<&S::antivirusPrices, 0>(),
        element<&S::antivirusPrices, 1>(),
        element<&S::antivirusPrices, 2>(),
        element<&S::antivirusPrices, 3>(),
        element<&S::languagePrices, 0>(),
        element<&S::languagePrices, 1>(),
        element<&S::languagePrices, 2>(),
        element<&S::languagePrices, 3>(),
        element<&S::languagePrices, 4>(),
        element<&S::languagePrices, 5>(),
        integer<&S::protectionPrice>(),
        boolean(&S::internetHintDone),
        element<&S::osOwned, 0>(),
        element<&S::osOwned, 1>(),
        element<&S::osOwned, 2>(),
        element<&S::osOwned, 3>(),
        element<&S::osOwned, 4>(),
        integer<&S::repriceDay>(),
        integer<&S::maskingProgram>(),
        boolean(&S::reached500),
        boolean(&S::cpuCooler),
        text(&S::chairsName),
        integer<&S::chairsLevel>(),
        text(&S::tableName),
        integer<&S::tableLevel>(),
        text(&S::kitchenName),
        integer<&S::kitchenLevel>(),
        text(&S::bedName),
        integer<&S::bedLevel>(),
        text(&S::bathName),
        integer<&S::bathLevel>(),
        text(&S::entertainmentName),
        integer<&S::entertainmentLevel>(),
        integer<&S::houseLevel>(),
        integer<&S::homeNorm>(),
        integer<&S::mood>(),
        integer<&S::satiety>(),
        integer<&S::energy>(),
        integer<&S::comfort>(),
    };
}

}  // namespace

const std::vector<SaveSlot>& saveLayout() {
    static const std::vector<SaveSlot> layout = buildLayout();
    return layout;
}

}  // namespace kremnedol
