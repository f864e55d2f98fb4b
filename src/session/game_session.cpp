/*
 * Builds one run of the game from the models the header declares. The constructor wires the start
 * decision, the save and load commands and the world windows to those models. It then hooks the
 * main window's commands to saving, loading, muting and house pages. After a load,
 * bringWindowsToLoadedGame brings every window of the table to the new state. findIgnoringCase
 * resolves a save's path part by part against the disk, so a name may differ in the case of its
 * Latin letters.
 */
#include "game_session.h"

#include <algorithm>
#include <optional>

#include "start_decision.h"

namespace kremnedol {

// Members are built in declaration order, not in this list's order, so saveLoad may take
// main.clock() and progress, both made from the table before it. The start hooks only capture
// this.
GameSession::GameSession(const SessionSetup& setup)
    : setup_(setup),
      startDecision(game.paths, game.notices, setup.firstArgument,
                    StartHooks{.askPlayerName = [this] { main.askPlayerName(); },
                               .loadWithoutDialog =
                                   [this](const std::filesystem::path& file) {
                                       return loadWithoutDialog(file);
                                   }}),
      saveLoad(game.state, game.notices, game.random.streamFor("saves"), main.clock(), game.paths,
               game.navigator, progress),
      worldWindows_({.market = market,
                     .internetChoice = internetChoice,
                     .bbs = bbs,
                     .hardwareShop = hardwareShop,
                     .softwareShop = softwareShop,
                     .antivirus = antivirus},
                    game.navigator) {
    // Game reaches the session's world windows through this pointer, which stays valid only as
    // long as the session lives.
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
    // The levels read from load.opt take effect at once; muted, both volumes play at 0.
    applySoundLevels(game.sound, options.levels);
    // Muting goes through the options window, so load.opt is rewritten and an open window's mute
    // box follows.
    main.commands().setMuteHooks({.toggle = [this] { optionsWindow.toggleMute(); },
                                  .muted = [this] { return optionsWindow.muted(); }});
    main.commands().setHousePageHook([this](HousePage page) { houses.turnTo(page); });
    saveLoad.keepJournal(game.journal);
    saveLoad.setLoadedListener(
        [this](const std::string& cheatBuffer) { bringWindowsToLoadedGame(cheatBuffer); });
    // The splash shows the options as read, autoloadOption and musicOption, not whether the music
    // actually starts.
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
    // windows_ holds every table row, main among them, so main gets gameLoaded like the rest
    // before showLoadedGame hands it the cheat buffer.
    for (WindowModel* window : windows_) window->gameLoaded();
    main.showLoadedGame(cheatBuffer);
}

bool GameSession::loadWithoutDialog(const std::filesystem::path& file) {
    // The name is matched against the disk first; the result is whether the load succeeded.
    saveLoad.requestLoadWithoutDialog(findIgnoringCase(file));
    return saveLoad.load();
}

WindowModel* GameSession::window(std::string_view name) {
    // Linear search in table order; with duplicate names the first wins, and an unknown name gives
    // nullptr.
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
    // A relative path's first part has an empty folder, which means the current directory.
    const std::filesystem::path listed = folder.empty() ? "." : folder;
    // With the error_code overload a folder that cannot be listed yields no entries, hence
    // nullopt.
    for (const auto& entry : std::filesystem::directory_iterator(listed, error)) {
        // Only the file name is returned, for the caller to join onto the prefix it has already
        // found.
        if (upperLatin(entry.path().filename().string()) == wanted) return entry.path().filename();
    }
    return std::nullopt;
}

}  // namespace

// Every part of the path is looked up on its own, as a folder in the name may be spelt in
// another case too.
std::filesystem::path findIgnoringCase(const std::filesystem::path& file) {
    std::error_code error;
    // A path that exists as spelt is returned untouched, with no listing.
    if (std::filesystem::exists(file, error)) return file;
    // "/" for an absolute path, empty for a relative one.
    std::filesystem::path found = file.root_path();
    for (const std::filesystem::path& part : file.relative_path()) {
        std::filesystem::path next = found / part;
        // Example: "SAVES/GAME1.SAV" with "saves/game1.sav" on disk. "SAVES" is missing, so
        // listing "." finds "saves". "saves/GAME1.SAV" is missing too, so listing "saves" finds
        // "game1.sav".
        if (!std::filesystem::exists(next, error)) {
            const auto onDisk = entryIgnoringCase(found, part);
            // One part without a match gives back the whole original name, never a half-resolved
            // one.
            if (!onDisk) return file;
            next = found / *onDisk;
        }
        found = std::move(next);
    }
    return found;
}

}  // namespace kremnedol
