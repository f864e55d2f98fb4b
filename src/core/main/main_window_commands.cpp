/*
 * Carries out the main window's commands. Each command plays the click sound where the toolbar
 * asks for it, checks its preconditions in a fixed order, and then opens a window through the
 * navigator by its name or refuses with a message. Saving, loading, mute and the housing page go
 * through hooks that may be unset, and an unset hook does nothing. Several commands change state
 * that HourlyTick later reads, such as the lamer task, the auto-check date and the wholesale
 * offer.
 */
#include "main/main_window_commands.h"

#include "money_sum.h"
#include "rounding.h"

namespace kremnedol {

namespace {
constexpr const char* kNeedOs = "Поставь операционку!";
// The compact top matches the initial windowTop_. The tall view moves the window up to make room
// for the system gauges.
constexpr int kCompactTop = 120;
constexpr int kTallTop = 20;
}  // namespace

void MainWindowCommands::click() {
    if (s_.clickSoundOn) game_.sound.playEffect(game_.paths.inProgramDir("click.wav"));
}

bool MainWindowCommands::refreshOs() {
    // The osInstalled flag is a cached result. Commands that read it must call refreshOs or
    // requireOs first.
    s_.osInstalled = s_.osText != kNone;
    return s_.osInstalled;
}

bool MainWindowCommands::requireOs() {
    if (refreshOs()) return true;
    game_.notices.message(kNeedOs);
    return false;
}

// The first processor cannot run the stronger antivirus programs and languages.
bool MainWindowCommands::processorTooWeakFor(int level, int limit) const {
    // Only the first processor limits anything. For example, antivirus level 3 is refused with
    // limit 2 on a level-1 processor but allowed on level 2.
    return level > limit && s_.cpuLevel == 1;
}

void MainWindowCommands::toolbarSave() {
    click();
    save();
}

void MainWindowCommands::toolbarLoad() {
    click();
    load();
}

void MainWindowCommands::toolbarPause() {
    click();
    showModal("Tpauseform");
}

void MainWindowCommands::toolbarExit() {
    click();
    exitGame();
}

void MainWindowCommands::openOptions() {
    showModal("Toptform");
}

void MainWindowCommands::openHome() {
    click();
    openHouses(HousePage::Home);
}

void MainWindowCommands::openHouses(HousePage page) {
    if (housePage_) housePage_(page);
    showModeless("Thouses");
}

// The journal only reads the game: the clock goes on and every other window stays usable.
void MainWindowCommands::openJournal() {
    showModeless("TJournal");
}

void MainWindowCommands::exitGame() {
    game_.navigator.close("TForm1");
}

void MainWindowCommands::checkForViruses() {
    refreshOs();
    // The processor test comes before the OS test, so a weak processor is reported even when no OS
    // is installed.
    if (processorTooWeakFor(s_.antivirusLevel, 2)) {
        game_.notices.message("Неа, процессор suxx!");
    } else if (s_.osInstalled) {
        showModal("TForm9");
    } else {
        game_.notices.message(kNeedOs);
    }
}

void MainWindowCommands::setAutoCheck(int days) {
    // Only 0 returns early and keeps the old period. A new period makes the next check due today.
    s_.autoCheckOn = days > 0;
    if (days == 0) return;
    s_.autoCheckDays = days;
    s_.nextAutoCheckDate = s_.currentDate;
}

void MainWindowCommands::playMusic() {
    game_.sound.playMusic();
}

void MainWindowCommands::stopMusic() {
    game_.sound.stopMusic();
}

void MainWindowCommands::chooseMusic() {
    const auto file = game_.notices.chooseOpenFile(
        {.title = "Открыть музыкальный файл",
         .filter = "Все возможные файлы|*.mid;*.wav|Wav файлы|*.wav|Миди файлы|*.mid",
         .folder = game_.paths.programDir});
    if (!file) return;
    // Current music is stopped even if the new file cannot be set, and the new music plays only
    // when setMusic succeeds.
    game_.sound.stopMusic();
    if (game_.sound.setMusic(*file)) game_.sound.playMusic();
}

void MainWindowCommands::writeProgram() {
    refreshOs();
    // The checks run in this order: processor, then OS, then an existing own program, which must
    // be gone before a new one can be written.
    if (processorTooWeakFor(s_.languageLevel, 3)) {
        game_.notices.message("Процессор не тянет!");
    } else if (!s_.osInstalled) {
        game_.notices.message(kNeedOs);
    } else if (s_.ownProgram != 0) {
        game_.notices.message("Давай старую прогу сначала закачаем!");
    } else {
        showModal("TForm10");
    }
}

void MainWindowCommands::writeProtection() {
    refreshOs();
    if (processorTooWeakFor(s_.languageLevel, 3)) {
        game_.notices.message("Процессор не тянет!");
    } else if (!s_.osInstalled) {
        game_.notices.message(kNeedOs);
    } else {
        // Mode 1 opens the writer while the protection level is below Round(experience/150), e.g.
        // below 4 at experience 600. At the cap the mode becomes 2 and no window opens.
        s_.writeMode = 1;
        if (s_.protectionLevel < Round(s_.experience / 150.0)) {
            showModal("TForm10");
        } else {
            s_.writeMode = 2;
            game_.notices.message("Создан максимальный уровень защиты!");
        }
    }
}

void MainWindowCommands::openLaboratory() {
    showModal("TForm15");
}

void MainWindowCommands::openMarket() {
    if (s_.pirateCds != 0) {
        showModal("TForm16");
    } else {
        game_.notices.message("Чем торговать собрался?");
    }
}

void MainWindowCommands::sellCdsWholesale() {
    if (!game_.notices.ask("Не очень выгодно!", "Действительно хочешь продать диски оптом?"))
        return;
    // The price is the one HourlyTick computed in its last tick. The button stays disabled until a
    // later tick finds more than three disks.
    addMoney(s_.money, s_.wholesalePrice);
    s_.pirateCds = 0;
    w_.view.wholesaleEnabled = false;
}

void MainWindowCommands::openInternetMenu() {
    w_.blinks.stopInternetBlink();
}

void MainWindowCommands::openProvider() {
    showModal("TForm17");
}

void MainWindowCommands::takeMission() {
    if (requireOs()) showModal("TForm18");
}

void MainWindowCommands::giveTaskToLamer() {
    // 1 in 3: the draw 0.
    if (game_.random.Random(3) != 0) {
        game_.notices.message("Никто не берёт задание! :(");
        return;
    }
    static const char* const kTasks[] = {"хакнуть банк", "хакнуть комп твоего врага",
                                         "узнать погоду"};
    s_.lamerTaskBusy = true;
    w_.view.giveTaskEnabled = false;
    game_.windows->setGiveTaskButton(false);
    // The player receives 10 + Random(30) at once. State 10 lets HourlyTick count the 12 hours
    // until the result.
    const int fee = game_.random.Random(30) + 10;
    const char* task = kTasks[game_.random.Random(3)];
    game_.notices.message(std::string("Ты дал какому-то ламеру задание ") + task +
                          ". За твой софт он заплатил - $" + std::to_string(fee) +
                          "\nПосмотрим, что у него выйдет...");
    s_.money += fee;
    s_.lamerTaskState = 10;
}

void MainWindowCommands::openAbout() {
    showModal("TAboutBox");
}

void MainWindowCommands::openInfo() {
    // The clock is stopped before the info window opens, and this command does not restart it.
    w_.clock.stop();
    showModal("TForm23");
}

void MainWindowCommands::openHallOfFame() {
    showModal("Thiform");
}

void MainWindowCommands::findJob() {
    w_.blinks.stopJobBlink();
    click();
    showModal("TForm2");
}

void MainWindowCommands::upgrade() {
    click();
    showModal("TForm5");
}

void MainWindowCommands::openBbs() {
    if (!requireOs()) return;
    click();
    showModeless("TForm8");
}

void MainWindowCommands::install() {
    click();
    showModeless("TForm4");
}

void MainWindowCommands::buy() {
    click();
}

void MainWindowCommands::buySoftware() {
    showModeless("TForm3");
}

void MainWindowCommands::buyFood() {
    showModal("Tedaform");
}

void MainWindowCommands::buyHouse() {
    openHouses(HousePage::Buy);
}

void MainWindowCommands::openInternet() {
    // The press is recorded before the OS check, so it counts even when the command is refused.
    // The blink stops only when the window actually opens.
    w_.blinks.markInternetPressed();
    if (!requireOs()) return;
    w_.blinks.stopInternetBlink();
    click();
    showModal("TForm19");
}

void MainWindowCommands::haveFun() {
    click();
    showModal("Tfunform");
}

void MainWindowCommands::toggleSystemView() {
    if (w_.view.tall) {
        w_.view.tall = false;
        windowTop_ = kCompactTop;
        return;
    }
    // The warning is asked once per object. After one yes, later toggles go tall without asking,
    // and a no leaves the compact view in place.
    if (!systemViewConfirmed_) {
        systemViewConfirmed_ = game_.notices.ask(
            "Предупреждение",
            "Окно игры будет увеличено, чтобы показывать графическую инфо о системе. Разрешение "
            "в Винде должно стоять 1024х768, иначе окно будет вылазить за экран! Продолжить?");
        if (!systemViewConfirmed_) return;
    }
    w_.view.tall = true;
    windowTop_ = kTallTop;
}

}  // namespace kremnedol
