#pragma once

#include <cstdint>
#include <vector>

#include "ports/timer.h"

namespace kremnedol {

// Virtual time for tests and the headless runner: advance() fires every due tick in time order.
class VirtualTimerHost : public TimerHost {
public:
    void attach(Timer& timer) override;
    void detach(Timer& timer) override;
    void changed(Timer& timer) override;

    void advance(std::int64_t ms);
    // Advances to the next tick of `timer` (if it runs), firing everything due on the way.
    bool advanceToNextTick(const Timer& timer);
    std::int64_t now() const { return now_; }
    // The program is ending: no timer fires any more.
    void halt() { halted_ = true; }

private:
    struct Entry {
        Timer* timer;
        std::int64_t due;
    };
    Entry* find(const Timer& timer);
    Entry* nextDue(std::int64_t limit);

    std::vector<Entry> entries_;
    std::int64_t now_ = 0;
    bool halted_ = false;
};

}  // namespace kremnedol
