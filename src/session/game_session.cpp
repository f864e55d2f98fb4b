#include "game_session.h"

#include <algorithm>
#include <optional>

#include "start_decision.h"

namespace kremnedol {

GameSession::GameSession(const SessionSetup& setup)
    : game(setup.ports),
      options(readOptionsAtStart(game.paths, game.notices)),
      main(game, StartOptions{.musicOn = options.musicOn}),
      progress(game.timers, game.navigator),
      saveLoad(game.state, game.notices, game.random.streamFor("saves"), main.clock(), game.paths,
               game.navigator, progress),
      startDecision(game.paths, game.notices, setup.firstArgument,
                    StartHooks{.askPlayerName = [this] { main.askPlayerName(); },
                               .loadWithoutDialog =
                                   [this](const std::filesystem::path& file) {
                                       return loadWithoutDialog(file);
                                   }}),
      splash(game.timers, game.navigator, setup.screen, setup.versionText, startDecision),
      houses(game),
      food(game),
      fun(game),
      journal(game),
      optionsWindow(options, game.paths, game.notices, game.navigator, game.sound),
      hallOfFame(game.paths, game.notices, game.navigator),
      pause(game, main.clock(), setup.decimalSeparator),
      jobs(game),
      softwareShop(game),
      installation(game),
      hardwareShop(game),
      virusAttack(game, main.clock()),
      antivirus(game, [this] { main.view().antivirusButtonVisible = true; }),
      providers(game),
      missions(game),
      internetChoice(game, [this] { main.commands().giveTaskToLamer(); }),
      rankNotice(game.state, game.navigator),
      completion(game.state, game.notices, game.navigator, pause.clockHold(), main.clock(),
                 game.paths),
      about(game.timers, game.navigator, setup.versionText),
      info(game.paths, game.notices, game.navigator, pause.clockHold(), main.clock()),
      programming(game),
      laboratory(game),
      market(game),
      bbs(game),
      bbsOptions(game),
      worldWindows_({.market = market,
                     .internetChoice = internetChoice,
                     .bbs = bbs,
                     .hardwareShop = hardwareShop,
                     .softwareShop = softwareShop,
                     .antivirus = antivirus},
                    game.navigator),
      windows_{&main,          &splash,         &houses,      &food,       &fun,
               &optionsWindow, &hallOfFame,     &pause,       &jobs,       &softwareShop,
               &installation,  &hardwareShop,   &virusAttack, &antivirus,  &providers,
               &missions,      &internetChoice, &rankNotice,  &completion, &progress,
               &about,         &info,           &programming, &laboratory, &market,
               &bbs,           &bbsOptions,     &journal} {
    game.windows = &worldWindows_;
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
    applySoundLevels(game.sound, options.levels);
    main.commands().setMuteHooks({.toggle = [this] { optionsWindow.toggleMute(); },
                                  .muted = [this] { return optionsWindow.muted(); }});
    main.commands().setHousePageHook([this](HousePage page) { houses.turnTo(page); });
    saveLoad.keepJournal(game.journal);
    saveLoad.setLoadedListener(
        [this](const std::string& cheatBuffer) { bringWindowsToLoadedGame(cheatBuffer); });
    splash.showVersion();
    splash.showAutoload(options.autoloadOption);
    splash.showMusic(options.musicOption);
    about.showVersion();
}

void GameSession::showMainWindow() {
    main.show();
    splash.startClosing();
}

void GameSession::bringWindowsToLoadedGame(const std::string& cheatBuffer) {
    for (WindowModel* window : windows_) window->gameLoaded();
    main.showLoadedGame(cheatBuffer);
}

bool GameSession::loadWithoutDialog(const std::filesystem::path& file) {
    saveLoad.requestLoadWithoutDialog(findIgnoringCase(file));
    return saveLoad.load();
}

WindowModel* GameSession::window(std::string_view name) {
    auto it = std::find_if(windows_.begin(), windows_.end(),
                           [&](const WindowModel* w) { return w->windowName() == name; });
    return it == windows_.end() ? nullptr : *it;
}

namespace {

// The entry of `folder` spelt like `part` but for the case of Latin letters, if there is one.
std::optional<std::filesystem::path> entryIgnoringCase(const std::filesystem::path& folder,
                                                       const std::filesystem::path& part) {
    const std::string wanted = upperLatin(part.string());
    std::error_code error;
    const std::filesystem::path listed = folder.empty() ? "." : folder;
    for (const auto& entry : std::filesystem::directory_iterator(listed, error)) {
        if (upperLatin(entry.path().filename().string()) == wanted) return entry.path().filename();
    }
    return std::nullopt;
}

}  // namespace

// Every part of the path is looked up on its own, as a folder in the name may be spelt in
// another case too.
std::filesystem::path findIgnoringCase(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::exists(file, error)) return file;
    std::filesystem::path found = file.root_path();
    for (const std::filesystem::path& part : file.relative_path()) {
        std::filesystem::path next = found / part;
        if (!std::filesystem::exists(next, error)) {
            const auto onDisk = entryIgnoringCase(found, part);
            if (!onDisk) return file;
            next = found / *onDisk;
        }
        found = std::move(next);
    }
    return found;
}

}  // namespace kremnedol
