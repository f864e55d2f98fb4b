/*
 * Runs the window shown when the game is won. Showing it takes the shared clock hold and appends
 * the player's line to the finished list. If that write fails, the player gets a message and the
 * window still opens. Closing it releases the hold and starts the game clock again. One button
 * closes the window named TForm1, the other closes only this one.
 */
#include "completion_model.h"

#include <string>
#include <vector>

#include "finished_list.h"
#include "text/file_messages.h"
#include "text/line_file.h"

namespace kremnedol {

namespace {

const std::vector<std::string> kStory = {
    "Однажды, рывшись в куче старого ",
    "хлама, ",
    "ты нашёл дискету со странной",
    "надписью: \"diablo.exe\"! ",
    "Вставив дискету ",
    "себе в лоб, ты превратился в ",
    "Диабло!!!",
    " ХА-ХА-ХА!!! :)))",
};

}  // namespace

CompletionModel::CompletionModel(const GameState& state, Notices& notices, Navigator& navigator,
                                 ClockHold& hold, Timer& gameClock, GamePaths paths)
    : WindowModel("TForm21"),
      state_(state),
      notices_(notices),
      gameClock_(gameClock),
      paths_(std::move(paths)),
      hold_(hold) {
    bindText("Label1", [] { return "Ты достиг 4000 единиц опыта!"; });
    bind({.name = "Memo1", .view = [] { return ControlView{.items = kStory}; }});
    // This closes TForm1, not this window.
    bindButton("SpeedButton1", "Ура, прошел игру!!!", [&navigator] { navigator.close("TForm1"); });
    bindButton("SpeedButton2", "Продолжить", [this, &navigator] { navigator.close(windowName()); });
}

void CompletionModel::onShow() {
    hold_.start();
    const auto list = finishedListPath(paths_);
    // appendLine reports failure by returning false. Only a message follows, and nothing is
    // retried.
    if (!appendLine(list, finishedLine(state_))) {
        notices_.message(cannotWriteMessage(list));
    }
}

void CompletionModel::onClose() {
    hold_.stop();
    gameClock_.start();
}

}  // namespace kremnedol
