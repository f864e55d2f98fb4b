/*
 * Lists GameState's fields by name, each paired with a pointer to the member, and turns a field's
 * value into text. A macro builds the table by stringizing each member name, so every listed name
 * is a real member. formatField visits the field's pointer with Formatter, and the overload for
 * the member's type decides the text; list members are joined with commas.
 */
#include "game_state_fields.h"

#include <cstdio>

namespace kremnedol {

namespace {

// #name turns the member into its own name, so the text and the pointer always agree; a field of
// GameState shows up in gameStateFields only once it is listed here.
#define KREMNEDOL_FIELD(name)   \
    FieldInfo {                 \
#name, &GameState::name \
    }

// Grouped as GameState declares them. Each entry's member pointer type must be one of the
// alternatives that ref can hold, or the entry does not compile.
const FieldInfo kFields[] = {
    KREMNEDOL_FIELD(hour),
    KREMNEDOL_FIELD(weekday),
    KREMNEDOL_FIELD(weekdayText),
    KREMNEDOL_FIELD(currentDate),
    KREMNEDOL_FIELD(startDate),
    KREMNEDOL_FIELD(nextRaiseDate),
    KREMNEDOL_FIELD(nextAutoCheckDate),
    KREMNEDOL_FIELD(nextInternetFeeDate),
    KREMNEDOL_FIELD(virusAttackDate),
    KREMNEDOL_FIELD(osDeadlineDate),
    KREMNEDOL_FIELD(bbsDate),
    KREMNEDOL_FIELD(hintBaseDate),
    KREMNEDOL_FIELD(spareDate),

    KREMNEDOL_FIELD(playerName),
    KREMNEDOL_FIELD(money),
    KREMNEDOL_FIELD(experience),
    KREMNEDOL_FIELD(statusText),
    KREMNEDOL_FIELD(reachedTeapot),
    KREMNEDOL_FIELD(reachedUser),
    KREMNEDOL_FIELD(reached500),
    KREMNEDOL_FIELD(reachedSysadmin),
    KREMNEDOL_FIELD(reachedProgrammer),
    KREMNEDOL_FIELD(reachedHacker),
    KREMNEDOL_FIELD(gameCompleted),

    KREMNEDOL_FIELD(satiety),
    KREMNEDOL_FIELD(energy),
    KREMNEDOL_FIELD(comfort),
    KREMNEDOL_FIELD(mood),

    KREMNEDOL_FIELD(employed),
    KREMNEDOL_FIELD(jobLoader),
    KREMNEDOL_FIELD(jobWaiter),
    KREMNEDOL_FIELD(jobSeller),
    KREMNEDOL_FIELD(jobProgrammer),
    KREMNEDOL_FIELD(jobHacker),
    KREMNEDOL_FIELD(jobCashier),
    KREMNEDOL_FIELD(jobSecretary),
    KREMNEDOL_FIELD(jobAccountant),
    KREMNEDOL_FIELD(jobClerk),
    KREMNEDOL_FIELD(salary),
    KREMNEDOL_FIELD(jobText),
    KREMNEDOL_FIELD(payText),
    KREMNEDOL_FIELD(raisePending),
    KREMNEDOL_FIELD(expRoll),
    KREMNEDOL_FIELD(dailyExpGain),

    KREMNEDOL_FIELD(cpuText),
    KREMNEDOL_FIELD(cpuLevel),
    KREMNEDOL_FIELD(ramText),
    KREMNEDOL_FIELD(ramSize),
    KREMNEDOL_FIELD(ramLevel),
    KREMNEDOL_FIELD(hddText),
    KREMNEDOL_FIELD(hddSize),
    KREMNEDOL_FIELD(cdText),
    KREMNEDOL_FIELD(cdSpeed),
    KREMNEDOL_FIELD(cdWriter),
    KREMNEDOL_FIELD(modemText),
    KREMNEDOL_FIELD(modemSpeed),
    KREMNEDOL_FIELD(modemLevel),
    KREMNEDOL_FIELD(multimediaText),
    KREMNEDOL_FIELD(cpuCooler),
    KREMNEDOL_FIELD(cpuHeat),
    KREMNEDOL_FIELD(coolHour),
    KREMNEDOL_FIELD(cpuCooled),
    KREMNEDOL_FIELD(programmingOpen),

    KREMNEDOL_FIELD(osText),
    KREMNEDOL_FIELD(installedOsName),
    KREMNEDOL_FIELD(osInstalled),
    KREMNEDOL_FIELD(osLevel),
    KREMNEDOL_FIELD(osSize),
    KREMNEDOL_FIELD(ownedOsTitles),
    KREMNEDOL_FIELD(osOwned),
    KREMNEDOL_FIELD(antivirusText),
    KREMNEDOL_FIELD(antivirusLevel),
    KREMNEDOL_FIELD(antivirusName),
    KREMNEDOL_FIELD(antivirusSize),
    KREMNEDOL_FIELD(languageText),
    KREMNEDOL_FIELD(languageLevel),
    KREMNEDOL_FIELD(languageName),
    KREMNEDOL_FIELD(languageSize),
    KREMNEDOL_FIELD(diskUsed),
    KREMNEDOL_FIELD(diskUsedText),
    KREMNEDOL_FIELD(softPacksSmall),
    KREMNEDOL_FIELD(softPacksSome),
    KREMNEDOL_FIELD(softPacksNormal),
    KREMNEDOL_FIELD(softPacksLarge),
    KREMNEDOL_FIELD(osPrices),
    KREMNEDOL_FIELD(antivirusPrices),
    KREMNEDOL_FIELD(languagePrices),
    KREMNEDOL_FIELD(protectionPrice),
    KREMNEDOL_FIELD(repriceDay),

    KREMNEDOL_FIELD(providerName),
    KREMNEDOL_FIELD(providerFee),
    KREMNEDOL_FIELD(reputation),
    KREMNEDOL_FIELD(missionsBlocked),
    KREMNEDOL_FIELD(lastMission),
    KREMNEDOL_FIELD(maskingProgram),
    KREMNEDOL_FIELD(protectionLevel),
    KREMNEDOL_FIELD(writeMode),
    KREMNEDOL_FIELD(ownProgram),
    KREMNEDOL_FIELD(ownProgramLevel),
    KREMNEDOL_FIELD(bbsCreated),
    KREMNEDOL_FIELD(bbsName),
    KREMNEDOL_FIELD(bbsScore),
    KREMNEDOL_FIELD(bbsParamA),
    KREMNEDOL_FIELD(bbsParamB),
    KREMNEDOL_FIELD(autoCheckOn),
    KREMNEDOL_FIELD(autoCheckDays),

    KREMNEDOL_FIELD(virusAttackActive),
    KREMNEDOL_FIELD(virusAttackHour),
    KREMNEDOL_FIELD(pendingVirusCount),
    KREMNEDOL_FIELD(pendingViruses),
    KREMNEDOL_FIELD(virusDamageKind),
    KREMNEDOL_FIELD(osWarningGiven),
    KREMNEDOL_FIELD(osCheckOk),
    KREMNEDOL_FIELD(osDeadlineHour),
    KREMNEDOL_FIELD(lamerTaskState),
    KREMNEDOL_FIELD(lamerTaskHours),
    KREMNEDOL_FIELD(lamerTaskBusy),

    KREMNEDOL_FIELD(pirateCds),
    KREMNEDOL_FIELD(wholesalePrice),
    KREMNEDOL_FIELD(houseLevel),
    KREMNEDOL_FIELD(chairsLevel),
    KREMNEDOL_FIELD(tableLevel),
    KREMNEDOL_FIELD(kitchenLevel),
    KREMNEDOL_FIELD(bedLevel),
    KREMNEDOL_FIELD(bathLevel),
    KREMNEDOL_FIELD(entertainmentLevel),
    KREMNEDOL_FIELD(chairsName),
    KREMNEDOL_FIELD(tableName),
    KREMNEDOL_FIELD(kitchenName),
    KREMNEDOL_FIELD(bedName),
    KREMNEDOL_FIELD(bathName),
    KREMNEDOL_FIELD(entertainmentName),
    KREMNEDOL_FIELD(homeNorm),

    KREMNEDOL_FIELD(softShopOpen),
    KREMNEDOL_FIELD(scanWindowOpen),
    KREMNEDOL_FIELD(clickSoundOn),
    KREMNEDOL_FIELD(internetHintDone),
    KREMNEDOL_FIELD(cheatUserName),
    KREMNEDOL_FIELD(cheatKeyCount),
    KREMNEDOL_FIELD(flickerTicks),
    KREMNEDOL_FIELD(shopCurrentItem),
    KREMNEDOL_FIELD(bonusAmount),
    KREMNEDOL_FIELD(stockRollCategory),
    KREMNEDOL_FIELD(stockRollItem),
    KREMNEDOL_FIELD(stockRollCount),
    KREMNEDOL_FIELD(virusFillIndex),
    KREMNEDOL_FIELD(spareFlag1),
    KREMNEDOL_FIELD(spareFlag2),
    KREMNEDOL_FIELD(spareFlag3),
    KREMNEDOL_FIELD(spareFlag4),
    KREMNEDOL_FIELD(spareFlag5),
    KREMNEDOL_FIELD(spareText),
};

#undef KREMNEDOL_FIELD

// Prints six decimals, then strips trailing zeros and a bare point. 2.5 prints as 2.500000 and
// comes out as 2.5, and 3 comes out as 3. A tiny negative such as -0.0000001 rounds to -0.000000,
// becomes -0, and is turned into 0.
std::string plainNumber(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6f", value);
    std::string text = buffer;
    // Every %f result has a point, so only fractional zeros are stripped: 100.000000 becomes 100.,
    // then 100.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

// Comma-separated with no brackets or spaces: osPrices gives 30,50,70,90,120, and an empty vector
// gives an empty string.
template <typename List>
std::string joined(const List& values) {
    std::string text;
    for (const auto& value : values) {
        if (!text.empty()) text += ',';
        // Strings go in as they are; numbers go through to_string.
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::string>) {
            text += value;
        } else {
            text += std::to_string(value);
        }
    }
    return text;
}

// The exact overloads beat the template, so a std::string member takes the plain overload instead
// of being joined as a list of characters. The template is left for the other member types, here
// the arrays and the vector.
struct Formatter {
    const GameState& state;
    std::string operator()(int GameState::*f) const { return std::to_string(state.*f); }
    // Booleans come out as the words true and false, not as 1 and 0.
    std::string operator()(bool GameState::*f) const { return state.*f ? "true" : "false"; }
    std::string operator()(double GameState::*f) const { return plainNumber(state.*f); }
    std::string operator()(std::string GameState::*f) const { return state.*f; }
    // Need is shown through its int conversion, so it prints like a plain number.
    std::string operator()(Need GameState::*f) const { return std::to_string(int(state.*f)); }
    template <typename List>
    std::string operator()(List GameState::*f) const {
        return joined(state.*f);
    }
};

}  // namespace

// The span points into the namespace-scope table, so it stays valid for the whole run.
std::span<const FieldInfo> gameStateFields() {
    return kFields;
}

// std::visit calls the Formatter overload for whichever member pointer the field holds, and state
// is only read.
std::string formatField(const GameState& state, const FieldInfo& field) {
    return std::visit(Formatter{state}, field.ref);
}

}  // namespace kremnedol
