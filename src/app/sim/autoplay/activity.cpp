/*
 * Plays an activity line by line: decide refills the queue only when it runs dry, and a line cap
 * stops one that never ends.
 */
#include "sim/autoplay/activity.h"

namespace kremnedol::sim {

namespace {

// No activity of a sensible player runs this long; one that does has lost its way.
constexpr int kMostLines = 4000;

}  // namespace

std::optional<std::string> Activity::next(const Seat& seat) {
    // After 4000 played lines decide is no longer asked, so the queue drains and nullopt ends the
    // activity.
    if (queued_.empty() && lines_ < kMostLines) decide(seat);
    if (queued_.empty()) return std::nullopt;
    ++lines_;
    std::string line = std::move(queued_.front());
    queued_.pop_front();
    return line;
}

void Activity::click(const std::string& window, const std::string& control) {
    act("click " + window + ' ' + control);
}

bool Activity::inWindow(const Screen& screen, const std::string& window,
                        const std::function<void()>& open) {
    if (screen.showing(window)) return true;
    // opened_ lets open run only once; a later miss means the window has closed again.
    if (!opened_) {
        opened_ = true;
        open();
    }
    return false;
}

bool urgent(const Seat& seat, int eatBelow, int restBelow) {
    const Status& s = seat.status;
    return s.os == "N/A" || s.satiety <= eatBelow || s.energy <= restBelow;
}

}  // namespace kremnedol::sim
