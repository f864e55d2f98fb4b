/*
 * Offers four buttons. Two close this window and open another one modally, one only closes it, and
 * sbd runs the giveTask callback and then closes. The enabled state of SpeedButton2 and sbd is
 * read from flags that only the setters change, and both start out false.
 */
#include "internet_choice_model.h"

namespace kremnedol {

InternetChoiceModel::InternetChoiceModel(Game& game, std::function<void()> giveTask)
    : WindowModel("TForm19"), game_(game), giveTask_(std::move(giveTask)) {
    bindButton("SpeedButton1", "Провайдер", [this] { closeAndOpen("TForm17"); });
    bind({.name = "SpeedButton2",
          .view = [this] { return ControlView{.text = "Задание", .enabled = missionEnabled_}; },
          .click = [this] { closeAndOpen("TForm18"); }});
    bindButton("SpeedButton3", "Нет, не хочу!", [this] { game_.navigator.close(windowName()); });
    bind({.name = "sbd",
          .view =
              [this] { return ControlView{.text = "Дать задание", .enabled = giveTaskEnabled_}; },
          .click =
              [this] {
                  // The callback runs while this window is still open and is closed only
                  // afterwards.
                  giveTask_();
                  game_.navigator.close(windowName());
              }});
}

void InternetChoiceModel::closeAndOpen(const char* window) {
    // This window closes before the chosen one is shown modally.
    game_.navigator.close(windowName());
    game_.navigator.show(window, Modality::Modal);
}

}  // namespace kremnedol
