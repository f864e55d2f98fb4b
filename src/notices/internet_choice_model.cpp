#include "internet_choice_model.h"

namespace kremnedol {

InternetChoiceModel::InternetChoiceModel(Game& game, std::function<void()> giveTask)
    : WindowModel("TForm19"), game_(game), giveTask_(std::move(giveTask)) {
    const WindowFaces& faces = game.faces;
    bindButton("SpeedButton1", "Провайдер", [this] { closeAndOpen("TForm17"); });
    bind({.name = "SpeedButton2",
          .view =
              [&faces] {
                  return ControlView{.text = "Задание", .enabled = faces.missionButtonEnabled};
              },
          .click = [this] { closeAndOpen("TForm18"); }});
    bindButton("SpeedButton3", "Нет, не хочу!", [this] { game_.navigator.close(windowName()); });
    bind({.name = "sbd",
          .view =
              [&faces] {
                  return ControlView{.text = "Дать задание",
                                     .enabled = faces.giveTaskButtonEnabled};
              },
          .click =
              [this] {
                  giveTask_();
                  game_.navigator.close(windowName());
              }});
}

void InternetChoiceModel::closeAndOpen(const char* window) {
    game_.navigator.close(windowName());
    game_.navigator.show(window, Modality::Modal);
}

}  // namespace kremnedol
