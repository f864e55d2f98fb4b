#pragma once

#include <string>

#include "model/window_model.h"
#include "ports/navigator.h"
#include "ports/timer.h"
#include "start_decision.h"

namespace kremnedol {

struct ScreenSize {
    int width = 0;
    int height = 0;
};

// Where the borderless splash sits on the screen and how large it is, in pixels.
struct SplashGeometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// TForm14: counts the windows as they are created, then folds away (first vertically, then
// horizontally) while the game clock already runs. Its closing takes the start decision.
class SplashModel : public WindowModel {
public:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 479;
    static constexpr int kTickMs = 55;

    // `countedWindows`: how many windows the start-up makes while the bar fills.
    SplashModel(TimerHost& timers, Navigator& navigator, ScreenSize screen, std::string versionText,
                StartDecision& decision, int countedWindows);

    // The start-up sequence, in its order.
    void showVersion();
    void showAutoload(bool on);
    void showMusic(bool on);
    // One more window has been created.
    void advance();
    // The main window has been shown.
    void startClosing() { collapseTimer_.start(); }

    int progress() const { return progress_; }
    int countedWindows() const { return countedWindows_; }
    const SplashGeometry& geometry() const { return geometry_; }
    const Timer& collapseTimer() const { return collapseTimer_; }
    const Timer& narrowTimer() const { return narrowTimer_; }

private:
    void onClose() override;
    void collapse();
    void narrow();

    Navigator& navigator_;
    const std::string versionText_;
    StartDecision& decision_;
    std::string versionLine_ = "Версия 1.4";
    std::string autoloadLine_;
    std::string musicLine_;
    const int countedWindows_;
    int progress_ = 0;
    SplashGeometry geometry_;
    bool decided_ = false;
    Timer collapseTimer_;
    Timer narrowTimer_;
};

}  // namespace kremnedol
