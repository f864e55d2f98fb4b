#pragma once

// The game's windows, one row each, in the order the start-up makes them:
//
//   ROW(member, Model, View, Splash, the model's constructor arguments...)
//
// `member` is the session's model of the window, built from the arguments inside the session;
// View is the Qt view the window set makes of it (NoView: the program makes the main window
// itself); Splash says how the splash treats the view: Shows it (the splash itself), Before it
// starts counting, or Counted as one more step of its bar. The script runner's windows, the
// splash's count and the view set all come from these rows.
#define KREMNEDOL_WINDOW_TABLE(ROW)                                                            \
    ROW(main, MainWindowModel, NoView, Before, game, StartOptions{.musicOn = options.musicOn}) \
    ROW(splash, SplashModel, SplashWindow, Shows, game.timers, game.navigator, setup_.screen,  \
        setup_.versionText, startDecision, kCountedWindows)                                    \
    ROW(houses, HousingModel, HousingWindow, Before, game)                                     \
    ROW(food, FoodModel, FoodWindow, Before, game)                                             \
    ROW(fun, FunModel, FunWindow, Before, game)                                                \
    ROW(journal, JournalModel, JournalWindow, Before, game)                                    \
    ROW(optionsWindow, OptionsWindowModel, OptionsWindow, Counted, options, game.paths,        \
        game.notices, game.navigator, game.sound)                                              \
    ROW(hallOfFame, HallOfFameModel, HallOfFame, Counted, game.paths, game.notices,            \
        game.navigator)                                                                        \
    ROW(pause, PauseWindowModel, PauseWindow, Counted, game, main.clock(),                     \
        setup_.decimalSeparator)                                                               \
    ROW(jobs, JobsModel, JobsWindow, Counted, game)                                            \
    ROW(softwareShop, SoftwareShopModel, SoftwareShopWindow, Counted, game)                    \
    ROW(installation, InstallationModel, InstallationWindow, Counted, game)                    \
    ROW(hardwareShop, HardwareShopModel, HardwareShopWindow, Counted, game)                    \
    ROW(virusAttack, VirusAttackModel, VirusAttackWindow, Counted, game, main.clock())         \
    ROW(bbs, BbsModel, BbsWindow, Counted, game)                                               \
    ROW(bbsOptions, BbsOptionsModel, BbsOptionsWindow, Counted, game)                          \
    ROW(antivirus, AntivirusModel, AntivirusWindow, Counted, game,                             \
        [this] { main.view().antivirusButtonVisible = true; })                                 \
    ROW(programming, ProgrammingModel, ProgrammingWindow, Counted, game)                       \
    ROW(laboratory, LaboratoryModel, LaboratoryWindow, Counted, game)                          \
    ROW(market, MarketModel, MarketWindow, Counted, game)                                      \
    ROW(providers, ProvidersModel, ProvidersWindow, Counted, game)                             \
    ROW(missions, MissionsModel, MissionsWindow, Counted, game)                                \
    ROW(internetChoice, InternetChoiceModel, InternetChoiceWindow, Counted, game,              \
        [this] { main.commands().giveTaskToLamer(); })                                         \
    ROW(rankNotice, RankNoticeModel, RankNotice, Counted, game.state, game.navigator)          \
    ROW(completion, CompletionModel, CompletionWindow, Counted, game.state, game.notices,      \
        game.navigator, pause.clockHold(), main.clock(), game.paths)                           \
    ROW(progress, ProgressPopupModel, ProgressPopup, Counted, game.timers, game.navigator)     \
    ROW(about, AboutModel, AboutBox, Counted, game.timers, game.navigator, setup_.versionText) \
    ROW(info, InfoWindowModel, InfoWindow, Counted, game.paths, game.notices, game.navigator,  \
        pause.clockHold(), main.clock())

namespace kremnedol {

// How the splash treats a window's view as the start-up makes it.
enum class SplashStep { Before, Shows, Counted };

}  // namespace kremnedol
