#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "sim/autoplay/memory.h"
#include "sim/autoplay/screen.h"
#include "sim/autoplay/status.h"

namespace kremnedol::sim {

// What an activity sees and may remember: the screen, the main window read as numbers, and the
// player's own notes.
struct Seat {
    const Screen& screen;
    const Status& status;
    Memory& memory;
};

// One thing the player sets out to do (eat, take a mission, copy discs), played a line at a
// time. It looks at the screen before every line, so a window that closes under it (a police
// catch, a burnt modem) ends it cleanly instead of derailing it.
class Activity {
public:
    virtual ~Activity() = default;

    // The next line to play, or nullopt when the activity is over.
    std::optional<std::string> next(const Seat& seat);

protected:
    // Queues the lines that follow from what the screen shows now, or none to end.
    virtual void decide(const Seat& seat) = 0;
    void act(std::string line) { queued_.push_back(std::move(line)); }
    void click(const std::string& window, const std::string& control);
    void wait(int ms) { act("wait " + std::to_string(ms)); }
    // Whether the activity's own window shows. The first time it does not, `open` queues the
    // lines that open it; once it has closed again the activity has nothing left to do there.
    bool inWindow(const Screen& screen, const std::string& window,
                  const std::function<void()>& open);

private:
    std::deque<std::string> queued_;
    bool opened_ = false;
    int lines_ = 0;
};

using ActivityPtr = std::unique_ptr<Activity>;

// Something that cannot wait for a long activity to end: the system is gone (a day is all the
// game gives), or hunger or tiredness has come.
bool urgent(const Seat& seat, int eatBelow, int restBelow);

}  // namespace kremnedol::sim
