#include "options_window_model.h"

namespace kremnedol {

OptionsWindowModel::OptionsWindowModel(Options& options, GamePaths paths, Notices& notices,
                                       Navigator& navigator)
    : WindowModel("Toptform"),
      options_(options),
      paths_(std::move(paths)),
      notices_(notices),
      navigator_(navigator) {
    bindText("StaticText1", [] { return "Настройки"; });
    bindCheckBox("c1", "Автозагрузка последнего сэйва", &OptionsWindowModel::pendingAutoload_);
    bindCheckBox("c2", "Музон", &OptionsWindowModel::pendingMusic_);
    bindButton("SpeedButton2", "OK", [this] { confirm(); });
    bindButton("SpeedButton3", "Не надо", [this] { navigator_.close(windowName()); });
}

// A box shows its pending choice, and a click flips the box and with it the choice.
void OptionsWindowModel::bindCheckBox(std::string name, std::string caption,
                                      bool OptionsWindowModel::*pending) {
    bind({.name = std::move(name),
          .view = [this, caption = std::move(caption),
                   pending] { return ControlView{.text = caption, .checked = this->*pending}; },
          .click = [this, pending] { this->*pending = !(this->*pending); }});
}

void OptionsWindowModel::onShow() {
    pendingAutoload_ = options_.autoloadOption;
    pendingMusic_ = options_.musicOption;
}

// A file that cannot be written keeps the window open, so the player may try again.
void OptionsWindowModel::confirm() {
    options_.autoloadOption = pendingAutoload_;
    options_.musicOption = pendingMusic_;
    if (!writeOptionsFile(paths_, optionLines(pendingAutoload_, pendingMusic_), notices_)) return;
    navigator_.close(windowName());
}

}  // namespace kremnedol
