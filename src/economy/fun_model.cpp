#include "fun_model.h"

#include <algorithm>

namespace kremnedol {

const FunModel::Outing FunModel::kOutings[4] = {
    {"sbbar", "Сходить в бар - $10", 10, "Пьём пиво...", "Ты попил пивка и расслабился!", 10},
    {"sbkino", "Посмотреть кино - $20", 20, "Смотрим кино...",
     "Ты посмотрел клёвый фильм и расслабился!", 20},
    {"sbclub", "Сходить в ком. клуб - $30", 30, "Играем по сетке...",
     "Ты поиграл с друзьями по сетке и расслабился!", 30},
    {"sbdisco", "Сходить на дискотеку - $50", 50, "Танцуем...",
     "Ты потанцевал с подругой и расслабился!", 40},
};

FunModel::FunModel(Game& game)
    : WindowModel("Tfunform"),
      game_(game),
      random_(game.random.streamFor(windowName())),
      outingTimer_(game.timers, "Timer1", kTickMs, [this] { tick(); }) {
    for (const Outing& outing : kOutings) {
        bind({.name = outing.button,
              .view = [this,
                       &outing] { return ControlView{.text = outing.caption, .enabled = !busy()}; },
              .click = [this, &outing] { start(outing); }});
    }
    bind({.name = "sbexit",
          .view = [this] { return ControlView{.text = "Всё, ухожу!", .enabled = !busy()}; },
          .click = [this] { game_.navigator.close(windowName()); }});
    bindText("Label1", [this] { return activityText_; });
    bind({.name = "ProgressBar1", .view = [this] { return ControlView{.position = funTicks_}; }});
}

void FunModel::onShow() {
    funTicks_ = 0;
}

// An outing cut short keeps its price and gives no energy.
void FunModel::stopActivity() {
    outingTimer_.stop();
    funTicks_ = 0;
    activityText_.clear();
}

// All five buttons go dark as the outing starts, so that no second outing is paid for before the
// first tick.
void FunModel::start(const Outing& outing) {
    GameState& s = game_.state;
    if (s.money < outing.price) {
        game_.notices.message("Денег мало!");
        return;
    }
    s.money -= outing.price;
    activityText_ = outing.activity;
    outingTimer_.start();
}

void FunModel::tick() {
    ++funTicks_;
    if (funTicks_ >= kActivityTicks) finish();
    changed();
}

// The price was paid at the start; the energy comes now.
void FunModel::finish() {
    funTicks_ = 0;
    outingTimer_.stop();
    changed();  // the bar is empty and the buttons are back while the message is up
    const auto outing =
        std::find_if(std::begin(kOutings), std::end(kOutings),
                     [this](const Outing& o) { return activityText_ == o.activity; });
    if (outing != std::end(kOutings)) {
        game_.notices.message(outing->finalMessage);
        game_.state.energy += random_.Random(10) + outing->energy;
    }
    activityText_.clear();
}

}  // namespace kremnedol
