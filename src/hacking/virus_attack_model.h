#pragma once

#include <optional>
#include <string>

#include "game.h"
#include "model/window_model.h"
#include "virus_rules.h"

namespace kremnedol {

// TForm6 "А-А-А-А... ВИРУСЫ!!!": the attack the clock brings. Stays on top without blocking,
// stops the game clock while it is up and closes itself 3 seconds after "Изничтожить!!!".
class VirusAttackModel : public WindowModel {
public:
    static constexpr int kBlinkMs = 300;
    static constexpr int kCloseTicks = 3;

    VirusAttackModel(Game& game, Timer& gameClock);

    std::string caption() const override { return "А-А-А-А... ВИРУСЫ!!!"; }

    void kill();

    const std::optional<VirusStrikeResult>& result() const { return result_; }
    // Neither the close box nor Escape chases the viruses away: only the fight ends the attack.
    void requestClose() override {
        if (result_) close();
    }

private:
    void onShow() override;
    void onClose() override;
    void stopActivity() override;
    void blink();
    void closeTick();

    Game& game_;
    RandomSource& random_;  // this window's chance
    Timer& gameClock_;
    std::string countText_;
    std::string resultText_;
    std::string killCaption_;
    bool killEnabled_ = true;
    int virusBlinkTicks_ = 0;
    int closeTicks_ = 0;
    std::optional<VirusStrikeResult> result_;
    Timer closeTimer_;
    Timer blinkTimer_;
};

}  // namespace kremnedol
