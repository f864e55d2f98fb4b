#include "game_session.h"

#include <algorithm>

#include "start_decision.h"

namespace kremnedol {

GameSession::GameSession(const SessionSetup& setup)
    : game(setup.ports),
      options(readOptionsAtStart(game.paths, game.notices)),
      main(game, StartOptions{.musicOn = options.musicOn}),
      progress(game.timers, game.navigator),
      saveLoad(game.state, game.notices, game.random, main.clock(), game.paths, game.navigator,
               progress),
      startDecision(
          game.paths, game.notices, setup.firstArgument,
          StartHooks{.askPlayerName = [this] { main.askPlayerName(); },
                     .loadWithoutDialog =
                         [this](const std::filesystem::path& file) { loadWithoutDialog(file); }}),
      splash(game.timers, game.navigator, setup.screen, setup.versionText, startDecision),
      optionsWindow(options, game.paths, game.notices, game.navigator),
      hallOfFame(game.paths, game.notices, game.navigator),
      pause(game, main.clock(), setup.decimalSeparator),
      internetChoice(game, [this] { main.commands().giveTaskToLamer(); }),
      rankNotice(game.state, game.navigator),
      completion(game.state, game.notices, game.navigator, pause.clockHold(), main.clock(),
                 game.paths),
      about(game.timers, game.navigator, setup.versionText),
      info(game.paths, game.notices, game.navigator, pause.clockHold(), main.clock()),
      programming(game),
      laboratory(game),
      market(game),
      windows_{&main,           &splash,      &optionsWindow, &hallOfFame, &pause,
               &internetChoice, &rankNotice,  &completion,    &progress,   &about,
               &info,           &programming, &laboratory,    &market} {
    game.faces.marketPriceBox = [this](int price) { market.setPriceBox(price); };
    saveLoad.readLastSavePointer();
    main.commands().setSaveLoadHooks({.save = [this] { saveLoad.save(); },
                                      .load = [this] { saveLoad.load(); },
                                      .loadLast = [this] { saveLoad.loadLastSave(); },
                                      .lastSaveEntry =
                                          [this] {
                                              return ControlView{
                                                  .text = saveLoad.lastsavCaption(),
                                                  .visible = saveLoad.lastsavVisible()};
                                          }});
    saveLoad.setLoadedListener(
        [this](const std::string& cheatBuffer) { main.gameLoaded(cheatBuffer); });
    splash.showVersion();
    splash.showAutoload(options.autoloadOption);
    splash.showMusic(options.musicOption);
    about.showVersion();
}

void GameSession::showMainWindow() {
    main.show();
    splash.startClosing();
}

void GameSession::loadWithoutDialog(const std::filesystem::path& file) {
    saveLoad.requestLoadWithoutDialog(findIgnoringCase(file));
    saveLoad.load();
}

WindowModel* GameSession::window(std::string_view name) {
    auto it = std::find_if(windows_.begin(), windows_.end(),
                           [&](const WindowModel* w) { return w->windowName() == name; });
    return it == windows_.end() ? nullptr : *it;
}

std::filesystem::path findIgnoringCase(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::exists(file, error)) return file;
    const std::string wanted = upperLatin(file.filename().string());
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
        if (upperLatin(entry.path().filename().string()) == wanted) return entry.path();
    }
    return file;
}

}  // namespace kremnedol
