/*
 * Advances the game by one hour per timer tick. run() calls the steps in a fixed order, and every
 * step reads and writes the same GameState. Steps placed before the hour is incremented see the
 * stored hour, and steps placed after it see the new hour. Most steps copy derived values into the
 * main window's view state. A granted salary raise ends the tick early. DailyCycle runs when the
 * new hour is 0, and wrapHour stores 23 as −1 so that the next increment lands on 0.
 */
#include "main/hourly_tick.h"

#include <filesystem>

#include "cd_price.h"
#include "money_sum.h"
#include "operating_systems.h"
#include "rounding.h"
#include "text/money_text.h"

namespace kremnedol {

void HourlyTick::run() {
    // The generator is reseeded at the start of the tick and again before the software shop
    // update. The draws made in the first half of the tick therefore do not depend on how many
    // draws came earlier.
    game_.random.reseed();
    updateMarketPrice();
    updateMoodCaption();
    checkDeaths();
    tire();
    raiseHomeStandard();
    updatePayText();
    hunger();
    recomputeMood();
    recomputeComfort();
    checkStopFile();
    updateCoolButton();
    updateWholesaleOffer();
    coolProcessor();
    updateLevels();
    refreshGauges();
    refreshAntivirusKind();
    refreshProtectionText();
    advanceLamerTask();
    updateGiveTaskAvailability();
    // Returning here also skips the hour increment, the daily cycle and every later step. The
    // raise moves nextRaiseDate ahead by a week, so the next tick does not grant it again.
    if (grantSalaryRaise()) return;  // the raise takes the whole hour
    checkCompletion();
    refreshInfoPanel();
    chargeProviderFee();
    updateInternetCommand();
    window_.view.laboratoryEnabled = s_.cdWriter;
    game_.random.reseed();
    game_.windows->softwareShopHour(s_.hour, s_.softShopOpen);
    switchOffScanWithoutAntivirus();
    updateCommandAvailability();
    limitDiskUsage();
    addBbsTraffic();
    window_.view.bbsEnabled = s_.modemText != kNone;
    updateOsLevel();
    checkMissingOs();
    checkOsDeadline();
    // Negative disk usage is clamped before the OS size and the text are updated, so the text
    // never shows a negative amount.
    if (s_.diskUsed <= 0) s_.diskUsed = 0;
    updateOsSize();
    s_.diskUsedText = std::to_string(s_.diskUsed) + " Mb";
    updateShopLabels();
    startRolls();
    // Before this line the hour reads −1 to 22; after it, 0 to 23. For example, a stored 22
    // becomes 23 and is shown as "23:00", then wrapHour stores −1. On the next tick the early
    // steps see −1, and this increment gives 0, which starts the daily cycle.
    ++s_.hour;
    scheduleVirusAttack();
    startVirusAttack();
    grantSoftwareBonus();
    showClock();
    giveRanks();
    if (s_.hour == 0) daily_.run();
    wrapHour();
}

void HourlyTick::updateMarketPrice() {
    game_.windows->setMarketCdPrice(fairCdPrice(s_.experience, s_.mood));
}

void HourlyTick::updateMoodCaption() {
    // Mood 32 gives ":(", 33 to 65 give ":|", and 66 or more give ":)".
    const char* face = s_.mood < 33 ? ":(" : s_.mood < 66 ? ":|" : ":)";
    window_.view.moodCaption =
        std::string("Настроение ") + face + " (" + std::to_string(s_.mood) + "%)";
}

// The three checks are independent. When satiety and mood are both 0, the hunger and the sadness
// messages are both issued in the same tick. Sadness also requires satiety 0, so it never fires
// unless hunger fires too.
void HourlyTick::checkDeaths() {
    if (s_.satiety == 0) {
        game_.notices.message("Обидно сдыхать от голода! А придётся!");
        game_.quit(QuitReason::Hunger);
    }
    if (s_.mood == 0 && s_.satiety == 0) {
        game_.notices.message("Что-то грустно стало! Пойду подохну!");
        game_.quit(QuitReason::Sadness);
    }
    if (s_.energy == 0) {
        game_.notices.message("Сил нет! Памагитттт.....е.....!");
        game_.quit(QuitReason::Exhaustion);
    }
}

void HourlyTick::tire() {
    // 1 in 4: the draw 2.
    if (game_.random.Random(4) == 2) s_.energy -= game_.random.Random(2);
}

void HourlyTick::hunger() {
    // 1 in 3: the draw 2.
    if (game_.random.Random(3) == 2) s_.satiety -= game_.random.Random(2);
}

// The thresholds ascend and the loop visits each one, so a large jump in experience passes through
// every standard in turn. For example, norm 1 at experience 1000 becomes 2, 3 and then 4, with
// three messages. The norm is only ever raised.
void HourlyTick::raiseHomeStandard() {
    struct Standard {
        int experience;
        int homeNorm;
    };
    static constexpr Standard kStandards[] = {{300, 2}, {600, 3}, {900, 4}, {1500, 5}, {2500, 6}};
    for (const Standard& standard : kStandards) {
        if (s_.experience >= standard.experience && s_.homeNorm < standard.homeNorm) {
            s_.homeNorm = standard.homeNorm;
            game_.notices.message("Домик бы покруче!");
        }
    }
}

void HourlyTick::updatePayText() {
    if (s_.salary <= 0) return;
    // The bonus is mood/3 percent of the salary. For example, salary 300 at mood 90 gives 30% of
    // 300 = 90, so the text reads 390. With no salary the old text is kept.
    const long long bonus = Round(s_.mood / 3.0 * s_.salary * 0.01);
    const long long pay = s_.salary + bonus;
    s_.payText = dollars(pay) + " в неделю";
}

void HourlyTick::recomputeMood() {
    // Mood is the plain mean of the three needs. For example, satiety 80, comfort 50 and energy 70
    // give 200/3.0 ≈ 66.7 before Round.
    s_.mood = Round((s_.satiety + s_.comfort + s_.energy) / 3.0);
}

// A damaged save may carry a home standard of 0; it counts as the lowest standard.
void HourlyTick::recomputeComfort() {
    const int norm = std::max(s_.homeNorm, 1);
    // A home of norm n needs a furnishing sum of 6n for 100% comfort. For example, a sum of 9 at
    // norm 3 gives 9/18 × 100 = 50.
    s_.comfort = Round(s_.furnishingSum() / (norm * 6.0) * 100);
}

void HourlyTick::checkStopFile() {
    std::error_code error;
    // The error_code overload does not throw. A file-system error makes exists() return false, so
    // the game simply goes on.
    if (std::filesystem::exists(game_.paths.workingDir / "exit.x", error)) {
        game_.quit(QuitReason::StopFile);
    }
}

void HourlyTick::updateCoolButton() {
    window_.view.coolButtonVisible = s_.cpuCooler;
}

void HourlyTick::updateWholesaleOffer() {
    // Three CDs or fewer leave the wholesale command disabled. This is the same state that
    // sellCdsWholesale leaves after selling.
    if (s_.pirateCds <= 3) {
        window_.view.wholesaleEnabled = false;
        return;
    }
    // The offer is Round(experience/50) dollars per disk. For example, experience 120 gives 2, so
    // 5 disks give 10. An offer of 0 falls back to one dollar per disk.
    const int offer = keptInInt(static_cast<long long>(Round(s_.experience / 50.0)) * s_.pirateCds);
    s_.wholesalePrice = offer == 0 ? s_.pirateCds : offer;
    window_.view.wholesaleEnabled = true;
    window_.view.wholesaleCaption = "Продать диски оптом за $" + std::to_string(s_.wholesalePrice);
}

void HourlyTick::coolProcessor() {
    // Cooling happens only in the hour named by coolHour, checked against the stored hour before
    // it is incremented, and never while the programming window is open. Any other hour clears the
    // cooled flag.
    if (s_.coolHour != s_.hour || s_.programmingOpen) {
        s_.cpuCooled = false;
        return;
    }
    // Advancing coolHour moves the next cooling to the following hour, so the heat drops by one
    // per hour. coolHour is pushed back to 1 after passing 22.
    ++s_.coolHour;
    if (s_.cpuHeat > 0) {
        if (s_.coolHour > 22) s_.coolHour = 1;
        --s_.cpuHeat;
    }
    if (s_.cpuHeat == 0) s_.cpuCooled = true;
}

namespace {

struct LevelStep {
    int value;
    int level;
};
constexpr LevelStep kModemLevels[] = {{0, 0},     {9600, 1},  {14400, 2}, {19200, 3},
                                      {28800, 4}, {33600, 5}, {56000, 6}, {128000, 7}};
constexpr LevelStep kRamLevels[] = {{4, 1}, {8, 2}, {16, 3}, {32, 4}, {64, 5}, {128, 6}, {256, 7}};

// Only an exact match changes the level. An unlisted value keeps the old level: RAM 48 leaves
// ramLevel as it was, while modem 33600 sets level 5.
template <std::size_t N>
void levelFor(int value, const LevelStep (&table)[N], int& level) {
    for (const LevelStep& step : table) {
        if (step.value == value) level = step.level;
    }
}

// Each entry of gaugeFill below is scaled against this full length.
constexpr int kGaugeLength = 369;

}  // namespace

void HourlyTick::updateLevels() {
    levelFor(s_.modemSpeed, kModemLevels, s_.modemLevel);
    levelFor(s_.ramSize, kRamLevels, s_.ramLevel);
}

// The gauges are filled in a fixed order: processor, modem, OS, disk, antivirus, RAM, protection
// and heat. The multipliers bring the top levels near full length, e.g. 7 × 53 = 371 for the
// modem. Disk fill is the used share, so 250 of 1000 MB gives 369/1000 × 250 ≈ 92. Protection is
// the level against the cap Round(experience/150), and a zero size or zero cap gives an empty
// gauge.
void HourlyTick::refreshGauges() {
    const int protectionCap = Round(s_.experience / 150.0);
    window_.view.gaugeFill = {
        s_.cpuLevel * 46,
        s_.modemLevel * 53,
        s_.osLevel * 62,
        s_.hddSize > 0 ? Round(double(kGaugeLength) / s_.hddSize * s_.diskUsed) : 0,
        s_.antivirusLevel * 74,
        Round(s_.ramLevel * double(kGaugeLength) / 7),
        protectionCap > 0 ? Round(double(kGaugeLength) / protectionCap * s_.protectionLevel) : 0,
        (s_.cpuHeat + 1) * 53,
    };
}

void HourlyTick::refreshAntivirusKind() {
    static const char* const kKinds[] = {"никакой", "фиговый :)", "так себе", "нормальный",
                                         "хороший", "супер",      "супер"};
    // Levels outside 0–6 keep the previous text.
    if (s_.antivirusLevel >= 0 && s_.antivirusLevel < 7) {
        window_.view.antivirusKindText = kKinds[s_.antivirusLevel];
    }
}

void HourlyTick::refreshProtectionText() {
    // The cap here uses the same formula as the protection gauge and as writeProtection, so all
    // three agree. Experience 600 shows "x/4".
    window_.view.protectionText = "Уровень защиты - " + std::to_string(s_.protectionLevel) + "/" +
                                  std::to_string(Round(s_.experience / 150.0));
}

void HourlyTick::advanceLamerTask() {
    // State 10 is set by MainWindowCommands::giveTaskToLamer. Because of the short-circuit, the
    // counter advances only in that state, and the result comes on the twelfth such hour.
    if (s_.lamerTaskState != 10 || ++s_.lamerTaskHours != 12) return;
    window_.view.giveTaskEnabled = true;
    game_.windows->setGiveTaskButton(true);
    s_.lamerTaskBusy = false;
    // The outcome is even odds. On success the player pays 20 + Random(30). State 9 and a zero
    // counter stop further counting until a new task is given.
    if (game_.random.Random(2) == 0) {
        const int payment = game_.random.Random(30) + 20;
        game_.notices.message("Ламерюга выполнил задание!!! Тебе пришлось заплатить ему - $" +
                              std::to_string(payment));
        s_.money -= payment;
    } else {
        game_.notices.message("Ламер ни фига не выполнил!!! :)))))");
    }
    s_.lamerTaskState = 9;
    s_.lamerTaskHours = 0;
}

void HourlyTick::updateGiveTaskAvailability() {
    // Giving tasks needs experience 450 and a provider. While a task is busy the button is left as
    // giveTaskToLamer set it.
    if (s_.experience < 450 || s_.providerName.empty()) {
        window_.view.giveTaskEnabled = false;
        game_.windows->setGiveTaskButton(false);
    } else if (!s_.lamerTaskBusy) {
        window_.view.giveTaskEnabled = true;
        game_.windows->setGiveTaskButton(true);
    }
}

bool HourlyTick::grantSalaryRaise() {
    // A raise is due only on the exact raise date, for an employed player, with raisePending at 1.
    // Setting it to 3 and moving the date a week ahead happens before the coin flip, so a lost
    // flip still uses up this week's chance.
    if (s_.currentDate != s_.nextRaiseDate || !s_.employed || s_.raisePending != 1) return false;
    s_.raisePending = 3;
    s_.nextRaiseDate += 7;
    if (game_.random.Random(2) != 0) return false;
    static const char* const kPraise[] = {
        "Ты понравился шефу и он прибавил к твоей зарплате $",
        "Шефу нравится твой стиль и он прибавил к твоей зарплате $",
        "Ты хорошо работаешь и шеф прибавил к твоей зарплате $"};
    // The clock is stopped while the praise message is up and started again after the journal
    // entry.
    window_.clock.stop();
    // The top of the range grows with experience, e.g. experience 400 gives Random(20). A draw of
    // 0 is raised to 1 so a raise always adds money.
    int amount = game_.random.Random(Round(s_.experience / 20.0));
    if (amount == 0) amount = 1;
    game_.notices.message(kPraise[game_.random.Random(3)] + std::to_string(amount) + "!");
    s_.salary = keptInInt(static_cast<long long>(s_.salary) + amount);
    s_.payText = dollars(s_.salary) + " в неделю";
    game_.journal.report(JournalEvent::Raise,
                         "+$" + std::to_string(amount) + ", теперь " + s_.payText);
    window_.clock.start();
    return true;
}

void HourlyTick::checkCompletion() {
    // The check fires once, at experience 4000. The clock is stopped here and not restarted by
    // this step.
    if (s_.experience < 4000 || s_.gameCompleted) return;
    window_.clock.stop();
    game_.navigator.show("TForm21", Modality::Modal);
    s_.gameCompleted = true;
}

void HourlyTick::refreshInfoPanel() {
    MainWindowState& v = window_.view;
    v.bbsNameText = s_.bbsCreated ? "Имя своей ББС - " + s_.bbsName : "ББС нету";
    v.cdCountText = "Кол-во пиратских CD - " + std::to_string(s_.pirateCds);
    v.ownProgramText = s_.ownProgram != 0 ? "Есть своя прога" : "Своей проги нет";
    static const char* const kScanPeriods[] = {
        "Автопроверка - каждый день", "Автопроверка - каждые 2 дня", "Автопроверка - каждые 3 дня"};
    // A period outside 1–3 leaves the previous auto-check text in place.
    if (!s_.autoCheckOn) {
        v.autoCheckText = "Автопроверка выключена";
    } else if (s_.autoCheckDays >= 1 && s_.autoCheckDays <= 3) {
        v.autoCheckText = kScanPeriods[s_.autoCheckDays - 1];
    }
    const bool connected = !s_.providerName.empty();
    v.providerText = connected ? "Провайдер - " + s_.providerName : "К Инету не подключён!";
    v.takeMissionEnabled = connected;
    game_.windows->setMissionButton(connected);
}

void HourlyTick::chargeProviderFee() {
    // A fee of 0 turns the charge off. Otherwise the fee is taken every 31 days, counted from the
    // day it was charged. The clock is paused around the notice.
    if (s_.currentDate != s_.nextInternetFeeDate || s_.providerFee == 0) return;
    s_.nextInternetFeeDate = s_.currentDate + 31;
    window_.clock.stop();
    game_.notices.message("Плата за Инет - $" + std::to_string(s_.providerFee));
    addMoney(s_.money, -static_cast<long long>(s_.providerFee));
    window_.clock.start();
}

void HourlyTick::updateInternetCommand() {
    const bool available = s_.modemText != kNone && s_.experience >= 200;
    // While the command is available, the blink counter is reset and the blink restarted every
    // hour.
    if (available) {
        window_.blinks.resetCounter();
        window_.blinks.startInternetBlink();
    }
    window_.view.internetEnabled = available;
}

// Switching off works as the menu item "Выключить" does: the menu ticks follow the state.
void HourlyTick::switchOffScanWithoutAntivirus() {
    if (s_.antivirusText == kNone) s_.autoCheckOn = false;
}

void HourlyTick::updateCommandAvailability() {
    const bool language = s_.languageText != kNone;
    window_.view.programmingButtonVisible = language;
    window_.view.programmingEnabled = language;
    const bool antivirus = s_.antivirusText != kNone;
    window_.view.antivirusButtonVisible = antivirus;
    window_.view.antivirusEnabled = antivirus;
}

void HourlyTick::limitDiskUsage() {
    // Traffic and bonuses added later in the same tick can push usage above the disk size again.
    // They are capped here on the next tick, so the free space shown this hour can be negative.
    if (s_.diskUsed >= s_.hddSize) s_.diskUsed = s_.hddSize;
}

void HourlyTick::addBbsTraffic() {
    // 1 in 12: the draw 2.
    if (s_.bbsCreated && game_.random.Random(12) == 2) {
        // The amount grows with experience, e.g. experience 100 gives Random(10) + 1 MB.
        s_.diskUsed += game_.random.Random(Round(s_.experience / 10.0)) + 1;
    }
}

void HourlyTick::updateOsLevel() {
    const OsFacts* os = osFacts(s_.osText);
    // An unknown OS name or a level of 0 keeps the last OS level.
    if (os && os->level != 0) s_.osLevel = os->level;
}

void HourlyTick::updateOsSize() {
    if (const OsFacts* os = osFacts(s_.osText)) s_.osSize = os->size;
}

void HourlyTick::checkMissingOs() {
    // The warning is given once per missing-OS spell and not during a virus attack. osCheckOk is
    // false only in the hour of the warning, and scheduleVirusAttack requires it.
    if (s_.osText != kNone) s_.osWarningGiven = false;
    if (s_.osText == kNone && !s_.osWarningGiven && !s_.virusAttackActive) {
        s_.osCheckOk = false;
        s_.osWarningGiven = true;
        game_.notices.message("Срочно поставь операционку!!! У тебя один день!");
        // The deadline is the same stored hour one day later, so it falls exactly 24 ticks after
        // the warning.
        s_.osDeadlineDate = s_.currentDate + 1;
        s_.osDeadlineHour = s_.hour;
    } else {
        s_.osCheckOk = true;
    }
}

void HourlyTick::checkOsDeadline() {
    // If an OS is installed by the deadline nothing happens. Otherwise the main window is closed.
    if (s_.osDeadlineDate != s_.currentDate || s_.osDeadlineHour != s_.hour) return;
    if (s_.osText != kNone) return;
    window_.clock.stop();
    game_.notices.message("Тебя же предупреждали!!! Без операционки ни туды и ни сюды!!!\nПока!!!");
    game_.navigator.close("TForm1");
}

void HourlyTick::updateShopLabels() {
    game_.windows->setHardwareShopMoney(s_.money);
    game_.windows->setSoftwareFreeSpace(s_.hddSize - s_.diskUsed);
}

void HourlyTick::startRolls() {
    window_.shownExperience.rollTowards(s_.experience);
    window_.shownMoney.rollTowards(s_.money);
}

void HourlyTick::scheduleVirusAttack() {
    // 1 in 40: the draw 12.
    if (game_.random.Random(40) != 12) return;
    // A new attack is planned only when none is dated today or later and the OS check passed this
    // hour.
    if (s_.virusAttackDate >= s_.currentDate || !s_.osCheckOk) return;
    s_.pendingVirusCount = game_.random.Random(5) + 1;
    // The attack comes 5 + Random(5) days ahead at hour Random(23) + 1. That hour is compared with
    // the post-increment hour in startVirusAttack.
    s_.virusAttackDate = s_.currentDate + game_.random.Random(5) + 5;
    s_.virusAttackHour = game_.random.Random(23) + 1;
    // After 20 days played, virus kinds are drawn from five values instead of three.
    // virusFillIndex ends equal to the count.
    const bool veteran = s_.daysPlayed() >= 20;
    for (int i = 0; i < s_.pendingVirusCount; ++i) {
        s_.pendingViruses[i] = veteran ? game_.random.Random(5) + 1 : game_.random.Random(3) + 1;
        s_.virusFillIndex = i + 1;
    }
}

void HourlyTick::startVirusAttack() {
    if (s_.currentDate != s_.virusAttackDate || s_.virusAttackActive) return;
    // The attack starts when both the date and the new hour match. The active flag stops it from
    // starting twice.
    if (s_.hour != s_.virusAttackHour) return;
    game_.windows->startVirusAttack();
    s_.virusAttackActive = true;
}

void HourlyTick::grantSoftwareBonus() {
    // The draw ranges over 33 − osLevel values, so a better OS makes the bonus more likely. With
    // osLevel 3 the chance is 1 in 30 for a language level of 1 to 30.
    if (game_.random.Random(33 - s_.osLevel) + 1 != s_.languageLevel) return;
    // For example, language level 4 with a draw of 4 gives (4 + 1) × 0.1 × 4 = 2. The same amount
    // is added to experience and to disk use.
    s_.bonusAmount = Round((game_.random.Random(9) + 1) * 0.1 * s_.languageLevel);
    s_.experience += s_.bonusAmount;
    s_.diskUsed += s_.bonusAmount;
}

void HourlyTick::showClock() {
    window_.view.clockText = std::to_string(s_.hour) + ":00";
}

void HourlyTick::giveRanks() {
    struct Rank {
        int experience;
        bool GameState::*reached;
        const char* title;  // nullptr: a mark without a title
    };
    // The table is in its own order, not sorted by experience. A jump can reach several ranks in
    // one tick, and statusText ends at the last one in the table. From 0 to 1400 experience the
    // status ends as "Сисадмин", after "Програмер".
    static constexpr Rank kRanks[] = {{60, &GameState::reachedTeapot, "Чайник"},
                                      {300, &GameState::reachedUser, "Юзер"},
                                      {1300, &GameState::reachedProgrammer, "Програмер"},
                                      {500, &GameState::reached500, nullptr},
                                      {700, &GameState::reachedSysadmin, "Сисадмин"},
                                      {2000, &GameState::reachedHacker, "Хакер"}};
    for (const Rank& rank : kRanks) {
        // Each rank is marked only once. The 500 mark has no title, so it only resets the blink
        // counter.
        if (s_.experience < rank.experience || s_.*rank.reached) continue;
        s_.*rank.reached = true;
        if (rank.title) {
            s_.statusText = rank.title;
            game_.journal.report(JournalEvent::RankReached, rank.title);
            game_.navigator.show("TForm20", Modality::Modal);
        }
        window_.blinks.resetCounter();
    }
}

void HourlyTick::wrapHour() {
    // This is the only place the hour wraps. It runs after the daily cycle check, so hour 0 is
    // seen by DailyCycle before any wrap.
    if (s_.hour >= 23) s_.hour = -1;
}

}  // namespace kremnedol
