/*
 * Shows readme.txt from the program folder in Memo1, reading it again each time the window is
 * shown. Showing also takes the shared clock hold. Closing starts the game clock again and
 * releases the hold.
 */
#include "info_window_model.h"

#include <system_error>

#include "text/file_messages.h"
#include "text/line_file.h"

namespace kremnedol {

namespace {
const char* const kNoReadme = "К сожалению нет текстового файла с инфо!";
}  // namespace

InfoWindowModel::InfoWindowModel(GamePaths paths, Notices& notices, Navigator& navigator,
                                 ClockHold& hold, Timer& gameClock)
    : WindowModel("TForm23"),
      paths_(std::move(paths)),
      notices_(notices),
      hold_(hold),
      gameClock_(gameClock) {
    bind({.name = "Memo1", .view = [this] { return ControlView{.items = lines_}; }});
    bindButton("SpeedButton1", "Понятно!", [this, &navigator] { navigator.close(windowName()); });
}

void InfoWindowModel::onShow() {
    lines_ = readmeLines();
    hold_.start();
}

void InfoWindowModel::onClose() {
    gameClock_.start();
    hold_.stop();
}

std::vector<std::string> InfoWindowModel::readmeLines() const {
    const auto file = paths_.inProgramDir("readme.txt");
    std::error_code ignored;
    // A missing file gives the one-line placeholder with no message.
    if (!std::filesystem::exists(file, ignored)) return {kNoReadme};
    auto lines = readLines(file);
    // The lines are moved out of the optional rather than copied.
    if (lines) return std::move(*lines);
    // An unreadable file gives a message as well as the same placeholder, so Memo1 is never left
    // empty.
    notices_.message(cannotReadMessage(file));
    return {kNoReadme};
}

}  // namespace kremnedol
