/*
 * Runs the game menu's save and load and keeps the pointer to the last save. save and load both
 * stop the game clock, do their work and start it again. Saving picks a random key, appends the
 * journal's lines, writes the encoded file and then records its full path in the pointer file.
 * Loading takes a path either from an earlier requestLoadWithoutDialog or from the open dialog. It
 * reads the save, replaces the state and journal, and passes the loaded cheat buffer to the
 * listener. loadPath_ and loadWithoutDialog_ carry a requested path over to the next load.
 */
#include "save_load_commands.h"

#include <system_error>
#include <variant>

#include "journal/journal_lines.h"
#include "save_game_files.h"
#include "scratch_files.h"
#include "text/file_messages.h"
#include "text/line_file.h"
#include "text/path_line.h"

namespace kremnedol {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPointerFile = "last.sav";
constexpr const char* kSaveFilter = "Файл игры|*.gcf";
// writeSaveFile takes keys 1..9, and writeSave adds 1 to Random(kKeyRange) to reach that range.
constexpr int kKeyRange = 9;

}  // namespace

SaveLoadCommands::SaveLoadCommands(GameState& state, Notices& notices, RandomSource& random,
                                   Timer& gameClock, GamePaths paths, Navigator& navigator,
                                   ProgressPopupModel& progress)
    : state_(state),
      notices_(notices),
      random_(random),
      gameClock_(gameClock),
      paths_(std::move(paths)),
      navigator_(navigator),
      progress_(progress) {}

fs::path SaveLoadCommands::pointerFile() const {
    return paths_.inPlayerDir(kPointerFile);
}

bool SaveLoadCommands::save() {
    gameClock_.stop();
    const auto chosen = notices_.chooseSaveFile({.title = "Сохранить игру",
                                                 .filter = kSaveFilter,
                                                 .defaultExtension = "gsf",
                                                 .folder = paths_.savesDir});
    // A cancelled dialog writes nothing and reports false. The clock restarts on the next line
    // either way.
    const bool saved = chosen && writeSave(*chosen);
    gameClock_.start();
    return saved;
}

bool SaveLoadCommands::writeSave(const fs::path& chosen) {
    const fs::path encoded = encodedSavePath(chosen);
    showProgress(encoded, "Сохранение...");
    // The hint date is reset here before writing, and load resets it the same way after taking
    // over a game.
    state_.hintBaseDate = state_.currentDate;
    const int key = random_.Random(kKeyRange) + 1;
    // Journal lines are added only once keepJournal has been called; otherwise the save holds just
    // the game's own lines.
    const auto history =
        journal_ ? writeJournalLines(journal_->record()) : std::vector<std::string>{};
    if (const auto problem = writeSaveFile(state_, chosen, key, history)) {
        notices_.message(describe(*problem));
        return false;
    }
    // Reached only after a successful write, so a failed save leaves the pointer and the menu
    // entry unchanged.
    rememberLastSave(encoded);
    return true;
}

// The pointer holds a full path, so that it names the save from any working folder.
void SaveLoadCommands::rememberLastSave(const fs::path& encoded) {
    std::error_code unknown;
    const fs::path full = fs::absolute(encoded, unknown);
    // If absolute() fails, the given path is kept as is rather than losing the pointer.
    lastSavePath_ = unknown ? encoded : full;
    lastsavVisible_ = true;
    // A failure to write the pointer only shows a message: the save itself has already succeeded,
    // and writeSave still returns true.
    if (!writeLinesAtomically(pointerFile(), {pathAsLine(lastSavePath_)})) {
        notices_.message(cannotWriteMessage(pointerFile()));
    }
}

void SaveLoadCommands::requestLoadWithoutDialog(fs::path file) {
    loadPath_ = std::move(file);
    loadWithoutDialog_ = true;
}

void SaveLoadCommands::loadLastSave() {
    // The pointer's file is not checked here. A missing one reaches readSaveFile and is reported
    // there as a read failure.
    requestLoadWithoutDialog(lastSavePath_);
    load();
}

bool SaveLoadCommands::load() {
    gameClock_.stop();
    const auto file = chooseLoadPath();
    // The cheat buffer doubles as the success marker: nullopt means cancelled, missing or failed.
    const auto cheatBuffer = file ? loadFrom(*file) : std::nullopt;
    // This runs even when nothing was loaded, so the hint date always restarts from the current
    // date.
    state_.hintBaseDate = state_.currentDate;
    gameClock_.start();
    // After the clock: a window that holds the clock (the virus attack) holds it in the new game.
    if (cheatBuffer && loaded_) loaded_(*cheatBuffer);
    return cheatBuffer.has_value();
}

// A requested load skips the dialog and does not look whether the file is there.
std::optional<fs::path> SaveLoadCommands::chooseLoadPath() {
    if (loadWithoutDialog_) {
        // The flag is cleared before use, so only the single next load skips the dialog.
        loadWithoutDialog_ = false;
        return loadPath_;
    }
    const auto chosen = notices_.chooseOpenFile(
        {.title = "Открыть файл игры", .filter = kSaveFilter, .folder = paths_.savesDir});
    // A dialog pick that does not exist is dropped silently, with no message.
    if (!chosen || !fileExists(*chosen)) return std::nullopt;
    loadPath_ = *chosen;
    return loadPath_;
}

std::optional<std::string> SaveLoadCommands::loadFrom(const fs::path& file) {
    auto outcome = readSaveFile(file, state_);
    if (const auto* problem = std::get_if<SaveFileProblem>(&outcome)) {
        notices_.message(describe(*problem));
        return std::nullopt;
    }
    // The progress popup appears only after the file has been read successfully, just before the
    // state is replaced.
    showProgress(file, "Загрузка...");
    LoadedGame& game = std::get<LoadedGame>(outcome);
    // The whole state is replaced in one move, and only once readSaveFile has produced a complete
    // game.
    state_ = std::move(game.state);
    if (journal_) takeLoadedHistory(*journal_, game.laterLines);
    return std::move(game.cheatBuffer);
}

void SaveLoadCommands::showProgress(const fs::path& file, const char* text) {
    progress_.setTexts(file.filename().string(), text);
    navigator_.show(progress_.windowName(), Modality::Modeless);
}

void SaveLoadCommands::readLastSavePointer() {
    const fs::path pointer = pointerFile();
    const auto line = readFirstLine(pointer);
    // A missing pointer file is normal on a first run and gives no message. Only an existing file
    // that cannot be read is reported.
    if (!line && fileExists(pointer)) {
        notices_.message(cannotReadMessage(pointer));
    }
    // Without a readable line, lastSavePath_ keeps whatever value it already had.
    if (line) lastSavePath_ = pathFromLine(*line);
    lastsavVisible_ = line && fileExists(lastSavePath_);
    // The sweep runs after the path is known, so the last save's folder is included.
    sweepLeftovers();
}

// A run killed while it saved left its scratch files beside the save or the pointer.
void SaveLoadCommands::sweepLeftovers() const {
    files::sweepLeftScratchFiles(paths_.playerDir.string());
    // A bare name such as "game.gcf" has no parent path, so only the player's folder is swept.
    if (lastSavePath_.has_parent_path()) {
        files::sweepLeftScratchFiles(lastSavePath_.parent_path().string());
    }
}

}  // namespace kremnedol
