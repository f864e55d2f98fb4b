/*
 * Builds a one-shot answer for whichever game-opened window is on top: answerTheGame picks the
 * button by that window's class, and Answer waits until the window is ready, clicks once, then
 * keeps waiting while the window is still shown.
 */
#include "sim/autoplay/activities.h"

namespace kremnedol::sim {

namespace {

// Waits for a window the game opened to be ready, then answers it once; over when it closes.
class Answer : public Activity {
public:
    Answer(std::string window, std::string button, std::string readyText = {})
        : window_(std::move(window)), button_(std::move(button)), ready_(std::move(readyText)) {}

private:
    void decide(const Seat& seat) override {
        const Screen& s = seat.screen;
        if (!s.showing(window_)) return;
        // Ready when no ready text was given, when label lbst shows it, or after more than 30
        // waits, so a label that never changes cannot hold the answer back.
        const bool ready = ready_.empty() || s.text(window_, "lbst") == ready_ || waited_ > 30;
        if (!answered_ && ready && s.usable(window_, button_)) {
            answered_ = true;
            click(window_, button_);
            return;
        }
        ++waited_;
        // With a ready text each wait is 2000 instead of 1000, so the fallback comes after 31
        // waits of 2000.
        wait(ready_.empty() ? 1000 : 2000);
    }

    std::string window_;
    std::string button_;
    std::string ready_;
    bool answered_ = false;
    int waited_ = 0;
};

}  // namespace

// Null for any other top window, so the policy goes on to its own activities.
ActivityPtr answerTheGame(const Screen& screen) {
    const std::string top = screen.top();
    if (top == "TForm21") return std::make_unique<Answer>("TForm21", "SpeedButton1");
    if (top == "TForm20") return std::make_unique<Answer>("TForm20", "SpeedButton1");
    if (top == "TForm6") return std::make_unique<Answer>("TForm6", "sbkill");
    if (top == "TForm9") return std::make_unique<Answer>("TForm9", "SpeedButton1", "Finished");
    return nullptr;
}

}  // namespace kremnedol::sim
