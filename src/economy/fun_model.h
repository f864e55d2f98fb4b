#pragma once

#include "game.h"
#include "model/window_model.h"
#include "ports/timer.h"

namespace kremnedol {

// Tfunform, "Развлекуха": four outings, each a short activity on a progress bar that raises
// energy when it ends. The player cannot leave while one runs.
class FunModel : public WindowModel {
public:
    explicit FunModel(Game& game);

    std::string caption() const override { return "Развлекуха"; }
    bool busy() const { return outingTimer_.isRunning(); }
    // The window's close box, and any other way out, is refused while an activity runs.
    bool canClose() const { return !busy(); }
    void requestClose() override {
        if (canClose()) close();
    }

    static constexpr int kTickMs = 55;
    static constexpr int kActivityTicks = 100;

protected:
    void onShow() override;
    void stopActivity() override;

private:
    struct Outing {
        const char* button;
        const char* caption;
        int price;
        const char* activity;  // shown while it runs, and how the end finds the outing
        const char* finalMessage;
        int energy;  // at least this much, and up to 9 more
    };
    void start(const Outing& outing);
    void tick();
    void finish();

    static const Outing kOutings[4];

    Game& game_;
    RandomSource& random_;  // this window's chance
    Timer outingTimer_;
    int funTicks_ = 0;
    std::string activityText_;
};

}  // namespace kremnedol
