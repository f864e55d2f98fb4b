/*
 * Declares the day-number type and the single record of a game's state, with the start values of a
 * new game. Every Date field counts whole days on the same scale as kFirstGameDay. Text fields
 * beside numeric ones hold what the panels show, and kNone marks an empty slot, as hasOs shows by
 * comparing osText with it.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "need.h"

namespace kremnedol {

// Day number since 30 December 1899, always whole in this game.
using Date = double;

inline constexpr Date kFirstGameDay = 36161;  // 1 January 1999
// The text of an empty slot: cdText, modemText, multimediaText, antivirusText and languageText all
// start with it.
inline constexpr const char* kNone = "N/A";

// Everything about the player and his world. Panel texts are stored here, not in widgets,
// because other rules compare them with fixed literals.
struct GameState {
    // Time and calendar
    int hour = 0;
    // Starts in step with weekdayText, because weekdayName(1) gives that same name.
    int weekday = 1;
    std::string weekdayText = "Понедельник";
    // Both start on kFirstGameDay, so daysPlayed begins at 0.
    Date currentDate = kFirstGameDay;
    Date startDate = kFirstGameDay;
    // One week after the first day.
    Date nextRaiseDate = kFirstGameDay + 7;
    // On this day count, 0 lies long before any game day.
    Date nextAutoCheckDate = 0;
    Date nextInternetFeeDate = 0;
    Date virusAttackDate = 0;
    Date osDeadlineDate = 0;
    Date bbsDate = 0;
    Date hintBaseDate = kFirstGameDay;
    Date spareDate = 0;

    // Player
    std::string playerName;
    int money = 200;
    int experience = 0;
    std::string statusText = "Ламер";
    bool reachedTeapot = false;
    bool reachedUser = false;
    bool reached500 = false;
    bool reachedSysadmin = false;
    bool reachedProgrammer = false;
    bool reachedHacker = false;
    bool gameCompleted = false;

    // Needs
    Need satiety = 100;
    Need energy = 100;
    Need comfort = 0;
    Need mood = 0;

    // Job
    bool employed = false;
    // employed is kept apart from the nine job flags, all of which start false.
    bool jobLoader = false;
    bool jobWaiter = false;
    bool jobSeller = false;
    bool jobProgrammer = false;
    bool jobHacker = false;
    bool jobCashier = false;
    bool jobSecretary = false;
    bool jobAccountant = false;
    bool jobClerk = false;
    int salary = 0;
    // These defaults match a player with no job and a salary of 0.
    std::string jobText = "Безработный";
    std::string payText = "$0 в неделю";
    int raisePending = 0;
    int expRoll = 1;
    double dailyExpGain = 0;

    // Computer
    std::string cpuText = "386DX-44";
    int cpuLevel = 1;
    std::string ramText = "4 Mb";
    // ramSize 4 and hddSize 20 match the starting ramText and hddText.
    int ramSize = 4;
    int ramLevel = 1;
    std::string hddText = "20 Mb";
    int hddSize = 20;
    std::string cdText = kNone;
    int cdSpeed = 0;
    bool cdWriter = false;
    std::string modemText = kNone;
    int modemSpeed = 0;
    int modemLevel = 0;
    std::string multimediaText = kNone;
    bool cpuCooler = false;
    int cpuHeat = 0;
    int coolHour = 0;
    bool cpuCooled = false;
    bool programmingOpen = false;

    // Software
    std::string osText = "Dos 5.0";
    std::string installedOsName = "Dos 5.0";
    bool osInstalled = true;
    int osLevel = 1;
    int osSize = 2;
    std::vector<std::string> ownedOsTitles;
    // Five slots, as many as osPrices has prices.
    std::array<int, 5> osOwned{};
    std::string antivirusText = kNone;
    int antivirusLevel = 0;
    std::string antivirusName;
    int antivirusSize = 0;
    std::string languageText = kNone;
    int languageLevel = 0;
    std::string languageName;
    int languageSize = 0;
    // Starts equal to osSize.
    int diskUsed = 2;
    std::string diskUsedText = "0 Mb";
    int softPacksSmall = 0;
    int softPacksSome = 0;
    int softPacksNormal = 0;
    int softPacksLarge = 0;
    // Prices are kept in the state, so the field table formats them along with the rest.
    std::array<int, 5> osPrices{30, 50, 70, 90, 120};
    std::array<int, 4> antivirusPrices{5, 15, 30, 45};
    std::array<int, 6> languagePrices{-5, 15, 35, 60, 70, 80};
    int protectionPrice = 20;
    int repriceDay = 15;

    // Internet, hacking and BBS
    std::string providerName;
    int providerFee = 0;
    int reputation = 0;
    bool missionsBlocked = false;
    int lastMission = 0;
    int maskingProgram = 0;
    int protectionLevel = 0;
    int writeMode = 0;
    int ownProgram = 0;
    int ownProgramLevel = 0;
    bool bbsCreated = false;
    std::string bbsName;
    int bbsScore = 0;
    int bbsParamA = 0;
    int bbsParamB = 0;
    bool autoCheckOn = false;
    int autoCheckDays = 0;

    // Events in progress
    bool virusAttackActive = false;
    int virusAttackHour = 0;
    int pendingVirusCount = 0;
    std::array<int, 5> pendingViruses{};
    int virusDamageKind = 0;
    bool osWarningGiven = false;
    bool osCheckOk = true;
    int osDeadlineHour = 0;
    int lamerTaskState = 0;
    int lamerTaskHours = 0;
    bool lamerTaskBusy = false;

    // Piracy and housing
    int pirateCds = 0;
    int wholesalePrice = 0;
    int houseLevel = 1;
    int chairsLevel = 0;
    int tableLevel = 0;
    int kitchenLevel = 0;
    int bedLevel = 0;
    int bathLevel = 0;
    int entertainmentLevel = 0;
    // Each furniture name starts with the same text while its level is 0.
    std::string chairsName = "Нету!";
    std::string tableName = "Нету!";
    std::string kitchenName = "Нету!";
    std::string bedName = "Нету!";
    std::string bathName = "Нету!";
    std::string entertainmentName = "Нету!";
    int homeNorm = 1;

    // Window flags and leftovers that saved games carry
    bool softShopOpen = false;
    bool scanWindowOpen = false;
    bool clickSoundOn = false;
    bool internetHintDone = false;
    std::string cheatUserName;
    int cheatKeyCount = 0;
    int flickerTicks = 0;
    std::string shopCurrentItem;
    int bonusAmount = 0;
    int stockRollCategory = 0;
    int stockRollItem = 0;
    int stockRollCount = 0;
    int virusFillIndex = 0;
    bool spareFlag1 = false;
    bool spareFlag2 = false;
    bool spareFlag3 = false;
    bool spareFlag4 = false;
    bool spareFlag5 = false;
    std::string spareText;

    // Exact because Dates are whole; on the first day it gives 0.
    int daysPlayed() const { return static_cast<int>(currentDate - startDate); }
    // Adds the six furnishing levels, each 0 at start, so a new game gives 0.
    int furnishingSum() const {
        return chairsLevel + tableLevel + kitchenLevel + bedLevel + bathLevel + entertainmentLevel;
    }
    // Looks only at the panel text, not at osInstalled or osLevel.
    bool hasOs() const { return osText != kNone; }
};

}  // namespace kremnedol
