#pragma once

#include <string>

#include "model/window_model.h"
#include "ports/navigator.h"
#include "ports/timer.h"

namespace kremnedol {

// TAboutBox: the title, the version and the credits scrolling upwards through their frame,
// starting again from below.
class AboutModel : public WindowModel {
public:
    static constexpr int kCreditsStart = 82;
    static constexpr int kCreditsEnd = -150;
    static constexpr int kScrollMs = 55;

    AboutModel(TimerHost& timers, Navigator& navigator, std::string versionText);

    std::string caption() const override { return "Об игре"; }
    // Start-up replaces the version the window was drawn with.
    void showVersion();

    int creditsTop() const { return creditsTop_; }
    const Timer& scrollTimer() const { return scrollTimer_; }

private:
    void onShow() override;
    void onClose() override { scrollTimer_.stop(); }
    void scroll();

    const std::string versionText_;
    std::string versionLine_ = "Версия 1.4";
    int creditsTop_ = kCreditsStart;
    Timer scrollTimer_;
};

}  // namespace kremnedol
