#include "start_decision.h"

#include <system_error>

#include "options_file.h"
#include "text/file_messages.h"
#include "text/line_file.h"
#include "text/path_line.h"

namespace kremnedol {

namespace fs = std::filesystem;

namespace {

// A folder is not a saved game.
bool isFile(const fs::path& file) {
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

}  // namespace

// The saves folder (the program folder when the game runs from there) with its trailing
// separator, followed by the text as it stands.
fs::path StartDecision::inGameDir(const std::string& name) const {
    fs::path path = paths_.savesDir / "";
    path += name;
    return path;
}

std::string upperLatin(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

StartDecision::StartDecision(GamePaths paths, Notices& notices,
                             std::optional<std::string> firstArgument, StartHooks hooks)
    : paths_(std::move(paths)),
      notices_(notices),
      firstArgument_(std::move(firstArgument)),
      hooks_(std::move(hooks)) {}

void StartDecision::run() {
    const fs::path options = optionsFile(paths_);
    std::error_code ignored;
    if (!fs::exists(options, ignored)) {
        recreateOptionsFile();
        return;
    }
    const std::string firstLine = readFirstLineOf(options).value_or("");
    if (firstLine == kAutoloadOffLine && loadFromArgument()) return;
    if (firstLine == kAutoloadOnLine) {
        autoload();
        return;
    }
    hooks_.askPlayerName();
}

// The options file has gone since the main window was created: most likely a first run on a
// fresh machine, which is the moment to mention the screen the game was drawn for.
void StartDecision::recreateOptionsFile() {
    writeOptionsFile(paths_, {kAutoloadOffLine}, notices_);
    notices_.message("Разрешение в Винде желательно 1024х768, а цвет не ниже 16-bit!");
    hooks_.askPlayerName();
}

// The argument names a save in the saves folder. Only the name the player typed is put in
// upper case: the saves folder keeps its spelling, and the load finds the upper-case name on
// disk ignoring case. Returns whether the save was loaded.
bool StartDecision::loadFromArgument() {
    if (!firstArgument_ || !isFile(inGameDir(*firstArgument_))) return false;
    return hooks_.loadWithoutDialog(inGameDir(upperLatin(*firstArgument_)));
}

void StartDecision::autoload() {
    const fs::path pointer = paths_.inPlayerDir("last.sav");
    if (!isFile(pointer)) {
        notices_.message("Автозагрузка невозможна! Нет необходимого файла!");
        hooks_.askPlayerName();
        return;
    }
    const auto line = readFirstLineOf(pointer);
    const auto lastSave = line ? std::optional(pathFromLine(*line)) : std::nullopt;
    if (lastSave && isFile(*lastSave)) {
        if (!hooks_.loadWithoutDialog(*lastSave)) hooks_.askPlayerName();
        return;
    }
    if (lastSave) {
        notices_.beep();
        notices_.message("Не найден необходимый файл записи! Автозагрузка отменена!");
    }
    hooks_.askPlayerName();
}

std::optional<std::string> StartDecision::readFirstLineOf(const fs::path& file) {
    auto line = readFirstLine(file);
    if (!line) notices_.message(cannotReadMessage(file));
    return line;
}

}  // namespace kremnedol
