#pragma once

#include <string>

#include "game.h"
#include "model/window_model.h"
#include "ports/timer.h"

namespace kremnedol {

// TForm10: thirty ticks of writing an own program (Timer1) or one more level of protection
// (Timer2), each writing straining the processor, and the window closing itself at tick 36.
class ProgrammingModel : public WindowModel {
public:
    static constexpr int kDots = 29;
    static constexpr int kResultTick = 30;
    static constexpr int kCloseTick = 36;
    static constexpr int kBurnHeat = 6;
    static constexpr int kProtectionTries = 3;

    explicit ProgrammingModel(Game& game);

    std::string caption() const override { return "ТИХО! Пишу прогу..."; }

    const Timer& programTimer() const { return programTimer_; }
    const Timer& protectionTimer() const { return protectionTimer_; }

private:
    enum class Writing { Program, Protection };

    void onShow() override;
    void onClose() override;
    void stopActivity() override;
    // 600 - 100 x milliseconds with x drawn from the machine, drawn again until within limits.
    int drawInterval(int shortest);
    void tick(Writing writing);
    void strainProcessor();
    void burnProcessor();
    void finishProgram();
    void finishProtection();

    Game& game_;
    RandomSource& random_;  // this window's chance
    GameState& s_;
    int writeTicks_ = 0;
    int protectionTries_ = 0;
    std::string lbwr_;
    std::string lbprogress_;
    std::string lbres_;
    Timer programTimer_;
    Timer protectionTimer_;
};

}  // namespace kremnedol
