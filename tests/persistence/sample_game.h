#pragma once

#include <string>
#include <vector>

#include "game_state.h"

namespace kremnedol::persistence_test {

// A game in which every stored value differs from a new game's, with Cyrillic texts, negative
// money, three owned OS titles and two pending viruses.
inline GameState sampleGame() {
    GameState s;
    s.statusText = "Сисадмин";
    s.salary = 150;
    s.softPacksLarge = 3;
    s.autoCheckOn = true;
    s.cdSpeed = 24;
    s.virusFillIndex = 2;
    s.autoCheckDays = 2;
    s.clickSoundOn = true;
    s.spareFlag2 = true;
    s.cheatKeyCount = 7;
    s.stockRollCount = 4;
    s.osDeadlineHour = 13;
    s.bonusAmount = 25;
    s.currentDate = 36200;
    s.nextInternetFeeDate = 36210;
    s.softShopOpen = true;
    s.scanWindowOpen = true;
    s.employed = true;
    s.softPacksSmall = 1;
    s.stockRollCategory = 5;
    s.money = -1000;
    s.softPacksNormal = 2;
    s.modemSpeed = 33600;
    s.spareFlag3 = true;
    s.virusDamageKind = 3;
    s.flickerTicks = 9;
    s.spareText = "запас";
    s.softPacksSome = 6;
    s.virusAttackActive = true;
    s.osSize = 100;
    s.osLevel = 3;
    s.osDeadlineDate = 36201;
    s.dailyExpGain = 12;
    s.spareDate = -1.5;
    s.stockRollItem = 8;
    s.cpuLevel = 4;
    s.playerName = "Вася Пупкин";
    s.experience = 750;
    s.languageLevel = 3;
    s.ownProgram = 2;
    s.ramSize = 64;
    s.expRoll = 5;
    s.diskUsed = 321;
    s.hddSize = 2100;
    s.spareFlag4 = true;
    s.reachedTeapot = true;
    s.reachedUser = true;
    s.reachedSysadmin = true;
    s.spareFlag1 = true;
    s.startDate = 36161;
    s.nextAutoCheckDate = 36202;
    s.pirateCds = 40;
    s.hour = 17;
    s.bbsDate = 36190;
    s.cheatUserName = "hacker";
    s.osCheckOk = false;
    s.virusAttackHour = 11;
    s.pendingVirusCount = 2;
    s.pendingViruses = {3, 5, 0, 0, 0};
    s.virusAttackDate = 36203;
    s.osWarningGiven = true;
    s.jobHacker = true;
    s.reputation = 55;
    s.missionsBlocked = true;
    s.providerName = "СуперНет";
    s.providerFee = 30;
    s.shopCurrentItem = "Pentium II 266";
    s.spareFlag5 = true;
    s.antivirusSize = 15;
    s.antivirusLevel = 2;
    s.antivirusName = "DrWeb 4.03";
    s.languageName = "TP 7.0";
    s.languageSize = 8;
    s.bbsCreated = true;
    s.bbsScore = 123;
    s.ownProgramLevel = 3;
    s.cpuText = "Pentium II 266";
    s.ramText = "64 Mb";
    s.cdText = "ASUS 24x (CD-W)";
    s.modemText = "Модем 33600";
    s.hddText = "2100 Mb";
    s.multimediaText = "Звуковуха";
    s.osText = "Windows 95";
    s.diskUsedText = "321 Mb";
    s.languageText = "TP 7.0";
    s.jobText = "Хакер";
    s.payText = "$150 в неделю";
    s.antivirusText = "DrWeb 4.03";
    s.cdWriter = true;
    s.bbsName = "Тёмная сторона";
    s.ownedOsTitles = {"Dos 5.0", "Windows 3.11", "Windows 95"};
    s.nextRaiseDate = 36204;
    s.lamerTaskState = 10;
    s.bbsParamB = 44;
    s.bbsParamA = 33;
    s.protectionLevel = 5;
    s.weekday = 4;
    s.weekdayText = "Четверг";
    s.osPrices = {31, 52, 73, 94, 125};
    s.antivirusPrices = {6, 16, 31, 46};
    s.languagePrices = {-4, 16, 36, 61, 71, 81};
    s.protectionPrice = 21;
    s.internetHintDone = true;
    s.osOwned = {1, 1, 1, 0, 0};
    s.repriceDay = 45;
    s.maskingProgram = 1;
    s.reached500 = true;
    s.cpuCooler = true;
    s.chairsName = "Табуретки";
    s.chairsLevel = 1;
    s.tableName = "Стол письменный";
    s.tableLevel = 2;
    s.kitchenName = "Плита";
    s.kitchenLevel = 3;
    s.bedName = "Диван";
    s.bedLevel = 4;
    s.bathName = "Джакузи";
    s.bathLevel = 5;
    s.entertainmentName = "Телевизор";
    s.entertainmentLevel = 6;
    s.houseLevel = 3;
    s.homeNorm = 4;
    s.mood = 61;
    s.satiety = 72;
    s.energy = 83;
    s.comfort = 44;
    return s;
}

}  // namespace kremnedol::persistence_test
