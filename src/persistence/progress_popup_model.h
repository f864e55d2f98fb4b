#pragma once

#include <string>

#include "model/window_model.h"
#include "ports/navigator.h"
#include "ports/timer.h"

namespace kremnedol {

// TForm22: shown without blocking while a game is saved or loaded; its bar runs to the end in
// 29 ticks and the popup closes itself.
class ProgressPopupModel : public WindowModel {
public:
    static constexpr int kMaximum = 1000;
    static constexpr int kStep = 35;
    static constexpr int kTickMs = 55;

    ProgressPopupModel(TimerHost& timers, Navigator& navigator);

    // Set before the popup is shown.
    void setTexts(std::string caption, std::string text);
    std::string caption() const override { return caption_; }
    int progress() const { return progress_; }
    const Timer& barTimer() const { return barTimer_; }

private:
    void onShow() override;
    void onClose() override { barTimer_.stop(); }
    void tick();

    Navigator& navigator_;
    std::string caption_;
    std::string text_;
    int progress_ = 0;
    Timer barTimer_;
};

}  // namespace kremnedol
