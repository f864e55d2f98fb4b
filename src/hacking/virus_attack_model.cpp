/*
 * Runs the virus attack window. Showing it stops the game clock, resets the labels and starts the
 * blinking kill button. kill() applies one VirusStrike to the game state, writes a summary to the
 * journal and starts a one-second close timer, which closes the window on its third tick. Closing
 * clears virusAttackActive and restarts the game clock.
 */
#include "virus_attack_model.h"

namespace kremnedol {

namespace {
const char* const kKill = "Изничтожить!!!";

// For example, with 2 cured, 1 remaining, 5 Mb of damage and one lost program, the text is
// "вылечено 2, осталось 1, сожрано 5 Mb софта; погибли: своя прога". The damage part appears only
// when damage is above 0.
std::string strikeSummary(const VirusStrikeResult& result) {
    std::string text = "вылечено " + std::to_string(result.counts.cured) + ", осталось " +
                       std::to_string(result.counts.remaining);
    if (result.damage > 0) text += ", сожрано " + std::to_string(result.damage) + " Mb софта";
    for (std::size_t i = 0; i < result.lost.size(); ++i)
        text += (i == 0 ? "; погибли: " : ", ") + result.lost[i];
    return text;
}
}  // namespace

VirusAttackModel::VirusAttackModel(Game& game, Timer& gameClock)
    : WindowModel("TForm6"),
      game_(game),
      random_(game.random.streamFor(windowName())),
      gameClock_(gameClock),
      killCaption_(kKill),
      closeTimer_(game.timers, "Timer1", 1000, [this] { closeTick(); }),
      blinkTimer_(game.timers, "Timer2", kBlinkMs, [this] { blink(); }) {
    bindText("lbvir", [this] { return countText_; });
    bindText("stres", [this] { return resultText_; });
    bind({.name = "sbkill",
          .view = [this] { return ControlView{.text = killCaption_, .enabled = killEnabled_}; },
          .click = [this] { kill(); }});
}

void VirusAttackModel::onShow() {
    gameClock_.stop();
    closeTimer_.stop();
    blinkTimer_.start();
    virusBlinkTicks_ = 0;
    closeTicks_ = 0;
    result_.reset();
    killCaption_ = kKill;
    countText_ = virusCountText(game_.state.pendingVirusCount);
    resultText_.clear();
    killEnabled_ = true;
}

void VirusAttackModel::blink() {
    ++virusBlinkTicks_;
    // Odd ticks show the caption and even ticks blank it, so it blinks every 300 ms.
    killCaption_ = virusBlinkTicks_ % 2 == 1 ? kKill : "";
    changed();
}

void VirusAttackModel::kill() {
    blinkTimer_.stop();
    killCaption_ = kKill;
    random_.reseed();
    // The hooks let the strike close the programming window (TForm10) or the main window (TForm1)
    // without knowing the navigator.
    VirusStrike strike(game_.state, random_, game_.notices,
                       {.closeProgrammingWindow = [this] { game_.navigator.close("TForm10"); },
                        .endGame = [this] { game_.navigator.close("TForm1"); }});
    result_ = strike.run();
    game_.journal.report(JournalEvent::VirusAttack, strikeSummary(*result_));
    resultText_ = result_->resultText;
    closeTimer_.start();
    // Disabling the button keeps a second strike from running in the same attack.
    killEnabled_ = false;
    changed();
}

void VirusAttackModel::closeTick() {
    // closeTicks_ is reset on showing and on stopActivity, so each attack counts its three seconds
    // afresh.
    if (++closeTicks_ >= kCloseTicks) game_.navigator.close(windowName());
}

void VirusAttackModel::stopActivity() {
    closeTimer_.stop();
    blinkTimer_.stop();
    closeTicks_ = 0;
}

void VirusAttackModel::onClose() {
    game_.state.virusAttackActive = false;
    gameClock_.start();
}

}  // namespace kremnedol
