/*
 * Builds the main window's model: it ties the game state and the window's own state to named
 * controls, and it owns the one-second game clock. The constructor creates the rolling money and
 * experience numbers, the attention blinks and the clock. The clock's callback runs the hourly
 * tick and then reports a change. The tick and the commands get references to the same view state,
 * clock, rolling numbers and blinks, so both change what the bound closures read at the next
 * redraw. onShow sets up a fresh game once and starts the clock, and showLoadedGame brings
 * caption, date and prompt in line after a load.
 */
#include "main/main_window_model.h"

#include <filesystem>

#include "calendar.h"
#include "text/control_characters.h"
#include "text/money_text.h"

namespace kremnedol {

namespace {
// Text colours in the 0xRRGGBB form that ControlView expects; the job and internet buttons switch
// between them as the blinks flip.
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kRed = 0xFF0000;
}  // namespace

// Members are built in their declaration order, so view_, clock_, the rolling numbers and blinks_
// exist before tick_ and commands_ take references to them. The clock's callback names tick_,
// which is built after it; this works because the callback runs only once the clock is started,
// which in this file happens in onShow.
MainWindowModel::MainWindowModel(Game& game, StartOptions options)
    : WindowModel("TForm1"),
      game_(game),
      s_(game.state),
      options_(options),
      shownMoney_(game.timers, "moneyRoll", moneyRollStep, [this] { changed(); }),
      shownExperience_(game.timers, "experienceRoll", experienceRollStep, [this] { changed(); }),
      blinks_(game.timers, game.state, [this] { changed(); }),
      clock_(game.timers, "MTimer", kClockIntervalMs,
             [this] {
                 // The tick runs before changed(), so the redraw shows that hour's results.
                 tick_.run();
                 changed();
             }),
      tick_(game, {view_, clock_, shownMoney_, shownExperience_, blinks_}),
      commands_(game, {view_, clock_, shownMoney_, shownExperience_, blinks_}),
      prompt_(game, clock_, [this] { changed(); }) {
    // All bindings are made here, before any show, so the view can find every control by name as
    // soon as the window exists.
    detectMusicAndClick();
    showStartValues();
    bindPanels();
    bindButtons();
    bindGameMenu();
    bindActivityMenus();
    bindGauges();
    bindTestControls();
    // Keys typed on the window go to the hidden prompt, the same path as keyTyped.
    bindKeys([this](char32_t key) { prompt_.keyTyped(key); });
}

void MainWindowModel::detectMusicAndClick() {
    const GamePaths& paths = game_.paths;
    // Both names are checked in turn; when both files exist setMusic is called twice, for the .wav
    // last.
    for (const char* music : {"music.mid", "m.wav"}) {
        if (std::filesystem::exists(paths.inProgramDir(music))) {
            game_.sound.setMusic(paths.inProgramDir(music));
        }
    }
    // The click sound is on only when click.wav sits in the program directory.
    s_.clickSoundOn = std::filesystem::exists(paths.inProgramDir("click.wav"));
}

void MainWindowModel::showStartValues() {
    view_.shownDate = s_.currentDate;
    // reset rather than rollTowards, so the starting money and experience appear at once instead
    // of rolling up from zero.
    shownMoney_.reset(s_.money);
    shownExperience_.reset(s_.experience);
}

// The shown money and experience are the window's own: they roll to the loaded values.
void MainWindowModel::showLoadedGame(const std::string& cheatBuffer) {
    caption_ = kNamedCaptionPrefix + s_.playerName;
    view_.shownDate = s_.currentDate;
    // The job-button blink begun on the first show is stopped for a loaded game.
    blinks_.stopJobBlink();
    // Puts the hidden prompt's typed buffer back as the save held it.
    prompt_.setBuffer(cheatBuffer);
    changed();
}

void MainWindowModel::onShow() {
    // The base gameLoaded calls onShow again while the window is showing; this guard turns that
    // call into nothing, so a load never resets the furnishings or restarts the clock here.
    if (shownOnce_) return;
    shownOnce_ = true;
    // A new game's home: house level 1, every furnishing at level 0 with the same placeholder
    // name, set through member pointers.
    s_.houseLevel = 1;
    s_.homeNorm = 1;
    for (int GameState::*level :
         {&GameState::chairsLevel, &GameState::tableLevel, &GameState::kitchenLevel,
          &GameState::bedLevel, &GameState::bathLevel, &GameState::entertainmentLevel}) {
        s_.*level = 0;
    }
    for (std::string GameState::*name :
         {&GameState::chairsName, &GameState::tableName, &GameState::kitchenName,
          &GameState::bedName, &GameState::bathName, &GameState::entertainmentName}) {
        s_.*name = "Нету!";
    }
    // The system view starts folded, giving the compact height of 485.
    view_.tall = false;
    if (options_.musicOn) game_.sound.playMusic();
    blinks_.startJobBlink();
    // Appended only on the first show, because of the guard above.
    s_.ownedOsTitles.push_back("Dos 5.0");
    // The clock starts last, so its first tick sees the home and OS already set up.
    clock_.start();
}

void MainWindowModel::askPlayerName() {
    const auto name =
        game_.notices.input("Инфо о юзере", "Да введи же своё имя, о играющий!", s_.playerName);
    // An empty optional means the player cancelled the dialog.
    if (name) {
        // A pasted line break would split the name across two lines of a save.
        s_.playerName = storableText(*name);
        caption_ = kNamedCaptionPrefix + s_.playerName;
    } else {
        // Cancelling closes the main window, but the steps below still run on the name already in
        // the state.
        game_.navigator.close(windowName());
    }
    // The greeting checks whatever name the state now holds, including the old one after a cancel.
    greetByName();
    // A confirmed empty name, or an empty old name after a cancel, becomes "?" in both the caption
    // and the state.
    if (s_.playerName.empty()) {
        // The std::string is needed because both operands would otherwise be plain character
        // pointers, which cannot be added.
        caption_ = std::string(kNamedCaptionPrefix) + "?";
        s_.playerName = "?";
    }
    changed();
}

void MainWindowModel::greetByName() {
    // Both checks are exact, case-sensitive matches, so a name with extra spaces gets no message.
    if (isTeasedNickname(s_.playerName)) {
        game_.notices.message("О, я знаю, что " + s_.playerName +
                              " большой идиот и предурок!!!!! :))))))");
    }
    if (isMakerNickname(s_.playerName)) game_.notices.message("Привет создатель!");
}

bool MainWindowModel::confirmClose() {
    // On a refusal the game is untouched and requestClose leaves the window open.
    if (!game_.notices.ask("Выйти?", "Действительно хочешь выйти?")) return false;
    // Once the quit reason is recorded, any later requestClose closes without asking again.
    game_.quit(QuitReason::Player);
    return true;
}

void MainWindowModel::mouseOverWindow() {
    // Passing over the window body clears both hover captions and arms the hover. The next button
    // hovered shows its caption and disarms it, so only one caption can appear until the pointer
    // crosses the window again.
    antivirusCaption_.clear();
    programmingCaption_.clear();
    hoverArmed_ = true;
    changed();
}

void MainWindowModel::mouseOverAntivirusButton() {
    // Moving straight from one button to the other without crossing the window leaves the second
    // caption empty.
    if (!hoverArmed_) return;
    hoverArmed_ = false;
    antivirusCaption_ = "Антивирус";
    changed();
}

void MainWindowModel::mouseOverProgrammingButton() {
    if (!hoverArmed_) return;
    hoverArmed_ = false;
    programmingCaption_ = "Программ-е";
    changed();
}

// A developer aid: the window becomes resizable and the BBS window offers its enlargement.
void MainWindowModel::enlargeWindow() {
    // The view reads this flag through resizable(). It is reached by double-clicking lbjobname or
    // lbgcpu.
    resizable_ = true;
    game_.windows->revealBbsEnlargeButton();
}

void MainWindowModel::bindPanels() {
    // Every text is computed inside its closure when the view asks, so the panels always show the
    // current state without being pushed.
    bindText("Label1", [this] { return s_.weekdayText; });
    bindText("lbdate", [this] { return shortDate(view_.shownDate); });
    bindText("lbtime", [this] { return view_.clockText; });
    // Pairs of control name and pointer to a GameState string; the loop binds each control to its
    // own field.
    const std::pair<const char*, std::string GameState::*> stateTexts[] = {
        {"pro", &GameState::cpuText},        {"ram", &GameState::ramText},
        {"cd", &GameState::cdText},          {"modem", &GameState::modemText},
        {"hdd", &GameState::hddText},        {"multi", &GameState::multimediaText},
        {"os", &GameState::osText},          {"anti", &GameState::antivirusText},
        {"softl", &GameState::diskUsedText}, {"prog", &GameState::languageText},
        {"lbmpd", &GameState::payText},      {"lbstatus", &GameState::statusText}};
    for (const auto& [name, field] : stateTexts) {
        // The member pointer is copied into the closure, so each control still reads its own field
        // after the loop ends.
        bindText(name, [this, field = field] { return s_.*field; });
    }
    bind({.name = "lbjobname",
          .view = [this] { return ControlView{.text = s_.jobText}; },
          .doubleClick = [this] { enlargeWindow(); }});
    const std::pair<const char*, std::string MainWindowState::*> infoTexts[] = {
        {"lbankind", &MainWindowState::antivirusKindText},
        {"lbdefk", &MainWindowState::protectionText},
        {"lbbisname", &MainWindowState::bbsNameText},
        {"lbcdleft", &MainWindowState::cdCountText},
        {"lbpris", &MainWindowState::ownProgramText},
        {"lbanauto", &MainWindowState::autoCheckText},
        {"lbprn", &MainWindowState::providerText}};
    for (const auto& [name, field] : infoTexts) {
        bindText(name, [this, field = field] { return view_.*field; });
    }
    // Money and experience show the rolling values, not the state's, so a change animates instead
    // of jumping.
    bindText("lbpoints", [this] { return "Опыт: " + std::to_string(shownExperience_.shown()); });
    bindText("lbmoney", [this] { return dollars(shownMoney_.shown()); });
    // The mood caption comes from the window state, while the bar position comes straight from the
    // game state.
    bind({.name = "nastr",
          .view = [this] { return ControlView{.text = view_.moodCaption, .position = s_.mood}; }});
    const std::pair<const char*, Need GameState::*> bars[] = {
        {"eda", &GameState::satiety}, {"ustal", &GameState::energy}, {"dom", &GameState::comfort}};
    for (const auto& [name, field] : bars) {
        bind({.name = name,
              .view = [this, field = field] { return ControlView{.position = s_.*field}; }});
    }
}

// This overload hides the base class's bindButton of the same name. The command is a
// MainWindowCommands member pointer called on commands_ at click time, and the caption is captured
// as a pointer, which suits the string literals passed here.
void MainWindowModel::bindButton(const char* name, const char* caption,
                                 void (MainWindowCommands::*command)()) {
    bind({.name = name,
          .view = [caption] { return ControlView{.text = caption}; },
          .click = [this, command] { (commands_.*command)(); }});
}

void MainWindowModel::bindButtons() {
    bind({.name = "sbjob",
          .view =
              [this] {
                  // The colour is asked of the blinks at every redraw, so the text flips between
                  // green and red as the blink timer runs.
                  return ControlView{.text = "Устроиться",
                                     .textColour = blinks_.jobTextGreen() ? kGreen : kRed};
              },
          .click = [this] { commands_.findJob(); }});
    // When internetEnabled is false, WindowModel::click refuses this button through usable(), not
    // only the view.
    bind({.name = "sbint",
          .view =
              [this] {
                  return ControlView{.text = "Интернет",
                                     .enabled = view_.internetEnabled,
                                     .textColour = blinks_.internetTextGreen() ? kGreen : kRed};
              },
          .click = [this] { commands_.openInternet(); }});
    bind({.name = "sbbbs",
          .view = [this] { return ControlView{.text = "BBS", .enabled = view_.bbsEnabled}; },
          .click = [this] { commands_.openBbs(); }});
    bindButton("sbupg", "Апгрейдить", &MainWindowCommands::upgrade);
    bindButton("sbsoft", "Установить", &MainWindowCommands::install);
    bindButton("sbbuy", "Купить", &MainWindowCommands::buy);
    bindButton("brazvl", "Развлечься", &MainWindowCommands::haveFun);
    bindButton("bdom", "Дом", &MainWindowCommands::openHome);
    // The toolbar buttons carry no caption text.
    bindButton("SpeedButton1", "", &MainWindowCommands::toolbarSave);
    bindButton("Speedbutton2", "", &MainWindowCommands::toolbarLoad);
    bindButton("speedbutton3", "", &MainWindowCommands::toolbarPause);
    bindButton("sbexit", "", &MainWindowCommands::toolbarExit);
    // Checked mirrors view_.tall, the same flag that picks the window height of 728 or 485.
    bind({.name = "SpeedButton4",
          .view = [this] { return ControlView{.text = "System", .checked = view_.tall}; },
          .click = [this] { commands_.toggleSystemView(); }});
    // The cool button shows no text; while it is hidden a click on it is refused.
    bind({.name = "coolbut",
          .view = [this] { return ControlView{.visible = view_.coolButtonVisible}; },
          .click = [this] { commands_.resetHeat(); }});
    bind({.name = "sbantiact",
          .view =
              [this] {
                  return ControlView{.text = antivirusCaption_,
                                     .visible = view_.antivirusButtonVisible};
              },
          .click =
              [this] {
                  // The caption vanishes on a click and comes back only after the pointer passes
                  // over the window and then this button again.
                  antivirusCaption_.clear();
                  commands_.checkForViruses();
              }});
    bind({.name = "sbprwr",
          .view =
              [this] {
                  return ControlView{.text = programmingCaption_,
                                     .visible = view_.programmingButtonVisible};
              },
          .click =
              [this] {
                  programmingCaption_.clear();
                  commands_.writeProgram();
              }});
}

// A null enabled pointer means the item is always enabled. A null command leaves the item with no
// click, so it serves only as a pop-up head that gates its entries.
void MainWindowModel::bindMenuItem(const char* name, const char* caption,
                                   void (MainWindowCommands::*command)(),
                                   const bool MainWindowState::*enabled) {
    bind({.name = name,
          .view =
              [this, caption, enabled] {
                  return ControlView{.text = caption, .enabled = !enabled || view_.*enabled};
              },
          .click = command ? std::function<void()>([this, command] { (commands_.*command)(); })
                           : nullptr});
}

void MainWindowModel::bindGameMenu() {
    bindMenuItem("msave", "Сохранить", &MainWindowCommands::save);
    bindMenuItem("mload", "Загрузить", &MainWindowCommands::load);
    bindMenuItem("N28", "Настройки", &MainWindowCommands::openOptions);
    bindMenuItem("mhome", "Дом", &MainWindowCommands::openHome);
    bindMenuItem("mjournal", "Журнал", &MainWindowCommands::openJournal);
    // The separator shows only while the last-save entry does.
    bind({.name = "razd",
          .view = [this] { return ControlView{.visible = commands_.lastSaveEntry().visible}; }});
    // The whole view of lastsav comes from commands_, so its text, enabled state and visibility
    // follow lastSaveEntry.
    bind({.name = "lastsav",
          .view = [this] { return commands_.lastSaveEntry(); },
          .click = [this] { commands_.loadLast(); }});
    bindMenuItem("mexit", "Выход", &MainWindowCommands::exitGame);
}

void MainWindowModel::bindActivityMenus() {
    // manti has no command; its enabled flag matters through placeWithin below, which blocks its
    // entries while it is disabled.
    bindMenuItem("manti", "Антивирус", nullptr, &MainWindowState::antivirusEnabled);
    bindMenuItem("mcheck", "Проверка", &MainWindowCommands::checkForViruses);
    const std::tuple<const char*, const char*, int> scans[] = {
        {"N8", "Каждый день", 1}, {"N21", "Каждые 2 дня", 2}, {"N31", "Каждые 3 дня", 3}};
    // Each interval item is checked only while auto-check is on with the same number of days; for
    // example, with 2 days only N21 shows checked.
    for (const auto& [name, caption, days] : scans) {
        bind({.name = name,
              .view =
                  [this, caption = caption, days = days] {
                      return ControlView{.text = caption,
                                         .checked = s_.autoCheckOn && s_.autoCheckDays == days};
                  },
              .click = [this, days = days] { commands_.setAutoCheck(days); }});
    }
    // N9 is checked whenever auto-check is off, and it sends 0 days.
    bind({.name = "N9",
          .view = [this] { return ControlView{.text = "Выключить", .checked = !s_.autoCheckOn}; },
          .click = [this] { commands_.setAutoCheck(0); }});
    bindMenuItem("mplay", "Играть", &MainWindowCommands::playMusic);
    bindMenuItem("mstop", "Стоп", &MainWindowCommands::stopMusic);
    bindMenuItem("mchoose", "Выбрать...", &MainWindowCommands::chooseMusic);
    bind({.name = "mmute",
          .view =
              [this] { return ControlView{.text = "Вырубить звук", .checked = commands_.muted()}; },
          .click = [this] { commands_.toggleMute(); }});
    bindMenuItem("mprog", "Программинг", nullptr, &MainWindowState::programmingEnabled);
    bindMenuItem("mwrite", "Прога", &MainWindowCommands::writeProgram);
    bindMenuItem("mdefence", "Защита", &MainWindowCommands::writeProtection);
    bindMenuItem("mlab", "Лаборатория", &MainWindowCommands::openLaboratory,
                 &MainWindowState::laboratoryEnabled);
    bindMenuItem("mmarket", "Белый рынок", &MainWindowCommands::openMarket);
    bind({.name = "mwholesale",
          .view =
              [this] {
                  return ControlView{.text = view_.wholesaleCaption,
                                     .enabled = view_.wholesaleEnabled};
              },
          .click = [this] { commands_.sellCdsWholesale(); }});
    bind({.name = "minternet",
          .view =
              [this] {
                  // The blink clears the caption text, while the enabled state stays with
                  // internetEnabled.
                  return ControlView{.text = blinks_.internetMenuCaptionShown() ? "Internet" : "",
                                     .enabled = view_.internetEnabled};
              },
          .click = [this] { commands_.openInternetMenu(); }});
    bindMenuItem("mprovider", "Провайдер", &MainWindowCommands::openProvider);
    bindMenuItem("mmission", "Взять задание", &MainWindowCommands::takeMission,
                 &MainWindowState::takeMissionEnabled);
    bindMenuItem("dzad", "Дать задание", &MainWindowCommands::giveTaskToLamer,
                 &MainWindowState::giveTaskEnabled);
    bindMenuItem("N24", "Об игре", &MainWindowCommands::openAbout);
    bindMenuItem("N26", "Инфо", &MainWindowCommands::openInfo);
    bindMenuItem("N22", "Холл славы", &MainWindowCommands::openHallOfFame);
    bindMenuItem("psoft", "Софт", &MainWindowCommands::buySoftware);
    bindMenuItem("peda", "Еду", &MainWindowCommands::buyFood);
    bindMenuItem("phouse", "Дом", &MainWindowCommands::buyHouse);
    // placeWithin tags only bindings already in the list, so it must follow the binds above. For
    // example, while manti is disabled, click("N8") returns false.
    placeWithin("manti", {"mcheck", "N8", "N21", "N31", "N9"});
    placeWithin("mprog", {"mwrite", "mdefence"});
    placeWithin("minternet", {"mprovider", "mmission", "dzad"});
    placeWithin("sbbuy", {"psoft", "peda", "phouse"});
}

void MainWindowModel::bindGauges() {
    // The order of these names matches the indices of view_.gaugeFill, eight in both.
    static const char* const kGauges[] = {"gcpu",  "gmodem", "gos",         "gsoft",
                                          "ganti", "gram",   "gprotection", "gheat"};
    for (std::size_t i = 0; i < std::size(kGauges); ++i) {
        // The index is captured by value; the gauges are visible only in the tall system view.
        bind({.name = kGauges[i], .view = [this, i] {
                  return ControlView{.visible = view_.tall, .position = view_.gaugeFill[i]};
              }});
    }
    bind({.name = "lbgcpu",
          .view = [] { return ControlView{.text = "Процессор"}; },
          .doubleClick = [this] { enlargeWindow(); }});
    bind({.name = "lbgprotection",
          .view = [] { return ControlView{.text = "Защита"}; },
          .doubleClick = [this] { prompt_.protectionLabelDoubleClicked(); }});
}

void MainWindowModel::bindTestControls() {
    // While the prompt keeps the test controls hidden, usable() refuses their clicks.
    bind({.name = "bmoney",
          .view = [this] { return ControlView{.visible = prompt_.testControlsVisible()}; },
          .click = [this] { prompt_.addMoney(); }});
    bind({.name = "Button1",
          .view = [this] { return ControlView{.visible = prompt_.testControlsVisible()}; },
          .click = [this] { prompt_.addExperience(); }});
    // The slider shows the clock's current interval in milliseconds, and a selection passes the
    // chosen value on to the prompt.
    bind({.name = "tb",
          .view =
              [this] {
                  return ControlView{.visible = prompt_.testControlsVisible(),
                                     .position = clock_.interval()};
              },
          .select = [this](int ms) { prompt_.setClockInterval(ms); }});
}

}  // namespace kremnedol
