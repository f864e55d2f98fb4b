#include "main/main_window_model.h"

#include <filesystem>

#include "calendar.h"

namespace kremnedol {

namespace {
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kRed = 0xFF0000;
}  // namespace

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
                 tick_.run();
                 changed();
             }),
      tick_(game, {view_, clock_, shownMoney_, shownExperience_, blinks_}) {
    detectMusicAndClick();
    view_.shownDate = s_.currentDate;
    shownMoney_.reset(s_.money);
    shownExperience_.reset(s_.experience);
    bindControls();
}

void MainWindowModel::detectMusicAndClick() {
    const GamePaths& paths = game_.paths;
    for (const char* music : {"music.mid", "m.wav"}) {
        if (std::filesystem::exists(paths.inProgramDir(music))) {
            game_.sound.setMusic(paths.inProgramDir(music));
        }
    }
    s_.clickSoundOn = std::filesystem::exists(paths.inProgramDir("click.wav"));
}

void MainWindowModel::onShow() {
    if (shownOnce_) return;
    shownOnce_ = true;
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
    view_.tall = false;
    if (options_.musicOn) game_.sound.playMusic();
    blinks_.startJobBlink();
    s_.ownedOsTitles.push_back("Dos 5.0");
    testControlsVisible_ = false;
    clock_.start();
}

void MainWindowModel::askPlayerName() {
    const auto name =
        game_.notices.input("Инфо о юзере", "Да введи же своё имя, о играющий!", s_.playerName);
    if (name) {
        s_.playerName = *name;
        caption_ = kNamedCaptionPrefix + s_.playerName;
    } else {
        game_.navigator.close(windowName());
    }
    greetByName();
    if (s_.playerName.empty()) {
        caption_ = std::string(kNamedCaptionPrefix) + "?";
        s_.playerName = "?";
    }
    changed();
}

void MainWindowModel::greetByName() {
    if (isTeasedNickname(s_.playerName)) {
        game_.notices.message("О, я знаю, что " + s_.playerName +
                              " большой идиот и предурок!!!!! :))))))");
    }
    if (isMakerNickname(s_.playerName)) game_.notices.message("Привет создатель!");
}

bool MainWindowModel::confirmClose() {
    if (!game_.notices.ask("Выйти?", "Действительно хочешь выйти?")) return false;
    game_.quit(QuitReason::Player);
    return true;
}

void MainWindowModel::bindControls() {
    bindPanels();
    bindCommands();
    bindGauges();
}

void MainWindowModel::bindPanels() {
    bindText("Label1", [this] { return s_.weekdayText; });
    bindText("lbdate", [this] { return shortDate(view_.shownDate); });
    bindText("lbtime", [this] { return view_.clockText; });
    const std::pair<const char*, std::string GameState::*> stateTexts[] = {
        {"pro", &GameState::cpuText},        {"ram", &GameState::ramText},
        {"cd", &GameState::cdText},          {"modem", &GameState::modemText},
        {"hdd", &GameState::hddText},        {"multi", &GameState::multimediaText},
        {"os", &GameState::osText},          {"anti", &GameState::antivirusText},
        {"softl", &GameState::diskUsedText}, {"prog", &GameState::languageText},
        {"lbjobname", &GameState::jobText},  {"lbmpd", &GameState::payText},
        {"lbstatus", &GameState::statusText}};
    for (const auto& [name, field] : stateTexts) {
        bindText(name, [this, field = field] { return s_.*field; });
    }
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
    bindText("lbpoints", [this] { return "Опыт: " + std::to_string(shownExperience_.shown()); });
    bindText("lbmoney", [this] { return "$" + std::to_string(shownMoney_.shown()); });
    bind({.name = "nastr",
          .view = [this] { return ControlView{.text = view_.moodCaption, .position = s_.mood}; }});
    const std::pair<const char*, Need GameState::*> bars[] = {
        {"eda", &GameState::satiety}, {"ustal", &GameState::energy}, {"dom", &GameState::comfort}};
    for (const auto& [name, field] : bars) {
        bind({.name = name,
              .view = [this, field = field] { return ControlView{.position = s_.*field}; }});
    }
}

void MainWindowModel::bindCommands() {
    bind({.name = "sbjob", .view = [this] {
              return ControlView{.text = "Устроиться",
                                 .textColour = blinks_.jobTextGreen() ? kGreen : kRed};
          }});
    bind({.name = "sbint", .view = [this] {
              return ControlView{.text = "Интернет",
                                 .enabled = view_.internetEnabled,
                                 .textColour = blinks_.internetTextGreen() ? kGreen : kRed};
          }});
    bind({.name = "sbbbs",
          .view = [this] { return ControlView{.text = "BBS", .enabled = view_.bbsEnabled}; }});
    for (const auto& [name, text] : {std::pair{"sbupg", "Апгрейдить"},
                                     {"sbsoft", "Установить"},
                                     {"sbbuy", "Купить"},
                                     {"brazvl", "Развлечься"},
                                     {"bdom", "Дом"}}) {
        bindText(name, [text = text] { return std::string(text); });
    }
    bind({.name = "coolbut",
          .view = [this] { return ControlView{.visible = view_.coolButtonVisible}; }});
    bind({.name = "sbantiact",
          .view = [this] { return ControlView{.visible = view_.antivirusButtonVisible}; }});
    bind({.name = "sbprwr",
          .view = [this] { return ControlView{.visible = view_.programmingButtonVisible}; }});
}

void MainWindowModel::bindGauges() {
    static const char* const kGauges[] = {"gcpu",  "gmodem", "gos",         "gsoft",
                                          "ganti", "gram",   "gprotection", "gheat"};
    for (std::size_t i = 0; i < std::size(kGauges); ++i) {
        bind({.name = kGauges[i], .view = [this, i] {
                  return ControlView{.visible = view_.tall, .position = view_.gaugeFill[i]};
              }});
    }
}

}  // namespace kremnedol
