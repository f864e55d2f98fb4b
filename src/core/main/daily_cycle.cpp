/*
 * Runs the once-a-day rules on the GameState in a fixed order and then records the day in the
 * journal. The weekday turns before the Sunday restock and salary, so they see the new day. The
 * shops learn the money after the salary is paid. The journal samples the state only after the
 * date has moved on, which is why events are dated currentDate + 1.
 */
#include "main/daily_cycle.h"

#include <array>

#include "calendar.h"
#include "job_catalogue.h"
#include "money_sum.h"
#include "rounding.h"
#include "software_prices.h"

namespace kremnedol {

namespace {

constexpr int kSunday = 7;
constexpr int kHackersAfterDays = 50;

struct UnstableSystem {
    const char* title;
    int lowestLevel;
};
constexpr std::array<UnstableSystem, 2> kUnstableSystems{
    {{"Windows NT 4.0", 2}, {"Windows 2000", 4}}};

// Stronger systems raise the divisor and weaken attacks: 4200 experience bounds the strength at 30
// on other systems, 25 on NT 4.0 and 20 on Windows 2000.
int hackerDivisor(const std::string& osText) {
    if (osText == "Windows NT 4.0") return 170;
    if (osText == "Windows 2000") return 210;
    return 140;
}

}  // namespace

void DailyCycle::run() {
    rerollUnstableSystems();
    repriceSoftware(s_, game_.random);
    turnWeekday();
    s_.raisePending = 1;
    attackByHostileHackers();
    releaseMissionBlock();
    runAutomaticScan();
    restockOnSunday();
    payWeeklySalary();
    refreshShopMoney();
    grantDailyExperience();
    advanceDate();
    game_.journal.recordDay();
}

// The cycle runs in the first hour of the day that the date turns to at its end.
void DailyCycle::report(JournalEvent kind, std::string detail) {
    game_.journal.report(kind, std::move(detail), {s_.currentDate + 1, 0});
}

void DailyCycle::rerollUnstableSystems() {
    for (const UnstableSystem& os : kUnstableSystems) {
        // The level is rerolled every day, for example Windows 2000 gets 4 plus Random(3).
        if (s_.osText == os.title) s_.osLevel = game_.random.Random(3) + os.lowestLevel;
    }
}

void DailyCycle::turnWeekday() {
    // Cycles through 1..7, so 7 turns to 1.
    s_.weekday = s_.weekday % 7 + 1;
    s_.weekdayText = weekdayName(s_.weekday);
}

void DailyCycle::attackByHostileHackers() {
    if (s_.daysPlayed() <= kHackersAfterDays) return;
    // 1 in 6: the draw 1.
    if (game_.random.Random(6) != 1 || s_.providerName.empty()) return;
    const int strength =
        game_.random.Random(Round(double(s_.experience) / hackerDivisor(s_.osText)));
    if (strength < s_.protectionLevel) {
        repelHackers(strength);
    } else {
        sufferHackers();
    }
}

void DailyCycle::repelHackers(int strength) {
    // Protection drops to the strength itself: protection 5 against strength 2 reports the 3rd
    // level and leaves 2.
    const int brokenLevels = s_.protectionLevel - strength;
    game_.notices.message("Злобные хакеры пытались хакнуть твой комп, но пробив " +
                          std::to_string(brokenLevels) + "-й уровень защиты, они обломались!");
    s_.protectionLevel -= brokenLevels;
    report(JournalEvent::HackersRepelled,
           "пробили " + std::to_string(brokenLevels) + "-й уровень защиты");
}

void DailyCycle::sufferHackers() {
    // Both rolls happen whichever branch follows, so the random sequence advances the same way
    // either way.
    const int loot = game_.random.Random(Round(s_.money / 3.0));
    const int loss = game_.random.Random(Round(s_.experience / 15.0)) + 1;
    game_.notices.message("Твоя защита была пробита злобными хакерами!");
    s_.protectionLevel = 0;
    if (game_.random.Random(2) == 0) {
        game_.notices.message("Злобные хакеры спёрли $" + std::to_string(loot) +
                              " и твой опыт понизился на " + std::to_string(loss) + " ед.");
        s_.money -= loot;
        s_.experience -= loss;
        report(JournalEvent::HackersRobbed,
               "спёрли $" + std::to_string(loot) + " и " + std::to_string(loss) + " е.о.");
    } else {
        game_.notices.message(
            "Хакеры спёрли твой пароль и логин, и провайдер отключил тебя от Инета!");
        report(JournalEvent::HackersCutOff, "провайдер " + s_.providerName + " отключил");
        // With the name cleared, attacks stop until the player takes a provider again.
        s_.providerName.clear();
        s_.providerFee = 0;
    }
}

void DailyCycle::releaseMissionBlock() {
    if (game_.random.Random(2) == 0 && s_.missionsBlocked) s_.missionsBlocked = false;
}

void DailyCycle::runAutomaticScan() {
    // The scan fires only on the exact scheduled date.
    if (s_.currentDate != s_.nextAutoCheckDate || !s_.autoCheckOn) return;
    if (!window_.view.antivirusEnabled) return;
    // An already open scan window is not restarted, but the schedule still moves on.
    if (!s_.scanWindowOpen) game_.windows->startAutomaticScan();
    s_.nextAutoCheckDate = s_.currentDate + s_.autoCheckDays;
}

void DailyCycle::restockOnSunday() {
    if (s_.weekday == kSunday) game_.hardwareStock.rollHardwareStock(game_.random, s_);
}

void DailyCycle::refreshShopMoney() {
    game_.windows->setSoftwareShopMoney(s_.money);
    game_.windows->setHardwareShopMoney(s_.money);
}

void DailyCycle::payWeeklySalary() {
    if (s_.weekday != kSunday || s_.salary == 0) return;
    // The bonus is mood/3 percent of the salary: mood 60 and salary 300 pay 300 + 60 = 360.
    const long long bonus = Round(s_.mood / 3.0 * 0.01 * s_.salary);
    addMoney(s_.money, s_.salary + bonus);
}

void DailyCycle::grantDailyExperience() {
    const int fromOs = game_.random.Random(s_.osLevel);
    const int fromLanguage = game_.random.Random(s_.languageLevel);
    const int fromMoney = game_.random.Random(Round(s_.money / 100.0));
    // The gain is stored even on days when none of it is granted.
    s_.dailyExpGain = fromOs + fromLanguage + fromMoney;
    // Without a job the roll keeps its last value.
    if (const Job* job = selectedJob(s_)) {
        s_.expRoll = game_.random.Random(job->experienceRollRange) + 1;
    }
    // Only a roll divisible by 3 grants the gain: a roll range of 6 succeeds on 3 and 6, and a
    // range of 4 only on 3.
    if (s_.expRoll % 3 == 0) s_.experience += static_cast<int>(s_.dailyExpGain);
}

void DailyCycle::advanceDate() {
    s_.currentDate += 1;
    // The shown date follows so that the main window displays the new day.
    window_.view.shownDate = s_.currentDate;
}

}  // namespace kremnedol
