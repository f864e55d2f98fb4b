#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "game_state.h"
#include "journal/journal.h"
#include "ports/game_paths.h"
#include "ports/navigator.h"
#include "ports/notices.h"
#include "ports/random_source.h"
#include "ports/timer.h"
#include "progress_popup_model.h"

namespace kremnedol {

// The "Игра" menu's save and load (msave, mload, lastsav) and the pointer file "last.sav".
// The game clock stands still for the whole of a save or load and runs again afterwards,
// whatever happened.
class SaveLoadCommands {
public:
    SaveLoadCommands(GameState& state, Notices& notices, RandomSource& random, Timer& gameClock,
                     GamePaths paths, Navigator& navigator, ProgressPopupModel& progress);

    // Both report whether a game was written or taken over.
    bool save();  // msave
    bool load();  // mload
    // The next load takes this file without asking (start-up and the lastsav entry).
    void requestLoadWithoutDialog(std::filesystem::path file);
    void loadLastSave();  // lastsav

    // Start-up: the pointer names the most recent save; its menu entry shows only while that
    // save exists. Scratch files an earlier run of the game left when it was killed are removed
    // from the player's folder and the last save's folder.
    void readLastSavePointer();
    const std::filesystem::path& lastSavePath() const { return lastSavePath_; }
    std::string lastsavCaption() const { return lastSavePath_.filename().string(); }
    bool lastsavVisible() const { return lastsavVisible_; }

    // After a load has replaced the game: the main window takes back its key buffer and
    // refreshes what it shows.
    void setLoadedListener(std::function<void(const std::string& cheatBuffer)> listener) {
        loaded_ = std::move(listener);
    }
    // The game's history goes into every save after the game's own lines, and a load replaces
    // it with the loaded one.
    void keepJournal(Journal& journal) { journal_ = &journal; }

private:
    bool writeSave(const std::filesystem::path& chosen);
    void rememberLastSave(const std::filesystem::path& encoded);
    std::optional<std::filesystem::path> chooseLoadPath();
    std::optional<std::string> loadFrom(const std::filesystem::path& file);
    void showProgress(const std::filesystem::path& file, const char* text);
    std::filesystem::path pointerFile() const;
    void sweepLeftovers() const;

    GameState& state_;
    Notices& notices_;
    RandomSource& random_;
    Timer& gameClock_;
    const GamePaths paths_;
    Navigator& navigator_;
    ProgressPopupModel& progress_;
    std::filesystem::path lastSavePath_;
    bool lastsavVisible_ = false;
    std::filesystem::path loadPath_;
    bool loadWithoutDialog_ = false;
    std::function<void(const std::string&)> loaded_;
    Journal* journal_ = nullptr;
};

}  // namespace kremnedol
