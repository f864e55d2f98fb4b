/*
 * Runs the about window: fixed texts, a version line and a credits list are bound to its controls
 * and read afresh each time the view is drawn. Showing the window puts the credits back at the
 * bottom and starts the scroll timer. Each tick moves them one step up and wraps them round.
 * Calling showVersion swaps the default version line for one built from the text given at
 * construction.
 */
#include "about_model.h"

#include <vector>

namespace kremnedol {

namespace {

const std::vector<std::string> kCredits = {
    "Над игрой работали:",
    "",
    "Идея и сценарий - Старый Модем",
    "Программирование - Паяльник",
    "Консоли и хакерские скрипты - Ctrl-Alt-Del",
    "Картинки - Пиксельный Ёж",
    "Музыка и звуки - Бит-и-Байт",
    "Тексты - Дядя Килобайт",
    "Тестирование - бригада \"Синий экран\"",
    "",
    "Спасибо всем, кто дошёл до Хакера!",
};

}  // namespace

AboutModel::AboutModel(TimerHost& timers, Navigator& navigator, std::string versionText)
    : WindowModel("TAboutBox"),
      versionText_(std::move(versionText)),
      scrollTimer_(timers, "Timer1", kScrollMs, [this] { scroll(); }) {
    bindText("ProductName", [] { return "\"Кремнедол!\""; });
    // The lambda reads versionLine_ on every draw, so the change made by showVersion appears once
    // changed() has been called.
    bindText("Version", [this] { return versionLine_; });
    bindText("Copyright", [] { return "Создатель: студия \"Тёплый Радиатор\""; });
    bindText("Comments", [] { return "Все права принадлежат ТОО \"Радиатор Софт\""; });
    bind({.name = "Memo1",
          .view = [this] { return ControlView{.position = creditsTop_, .items = kCredits}; }});
    bindButton("SpeedButton1", "OK", [this, &navigator] { navigator.close(windowName()); });
}

void AboutModel::showVersion() {
    // With a version text of "2.0" the line becomes "Версия 2.0". Until this runs, the default
    // line from the header is shown.
    versionLine_ = "Версия " + versionText_;
    changed();
}

void AboutModel::onShow() {
    // Every showing starts the credits again from the bottom, wherever an earlier showing left
    // them.
    creditsTop_ = kCreditsStart;
    scrollTimer_.start();
}

void AboutModel::scroll() {
    --creditsTop_;
    // From 82 it takes 232 ticks to reach -150, which is about 12.8 s at 55 ms a tick. That value
    // is reset at once, so -149 is the highest position ever drawn.
    if (creditsTop_ <= kCreditsEnd) creditsTop_ = kCreditsStart;
    changed();
}

}  // namespace kremnedol
