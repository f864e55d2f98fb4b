#include "ports/virtual_timer_host.h"

#include <algorithm>

namespace kremnedol {

void VirtualTimerHost::attach(Timer& timer) {
    entries_.push_back({&timer, 0});
}

void VirtualTimerHost::detach(Timer& timer) {
    std::erase_if(entries_, [&](const Entry& e) { return e.timer == &timer; });
}

void VirtualTimerHost::changed(Timer& timer) {
    if (Entry* e = find(timer)) e->due = now_ + std::max(1, timer.interval());
}

VirtualTimerHost::Entry* VirtualTimerHost::find(const Timer& timer) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.timer == &timer; });
    return it == entries_.end() ? nullptr : &*it;
}

// The earliest running timer due no later than `limit`; ties go to the one attached first.
VirtualTimerHost::Entry* VirtualTimerHost::nextDue(std::int64_t limit) {
    Entry* best = nullptr;
    if (halted_) return nullptr;
    for (Entry& e : entries_) {
        if (!e.timer->isRunning() || e.due > limit) continue;
        if (!best || e.due < best->due) best = &e;
    }
    return best;
}

void VirtualTimerHost::advance(std::int64_t ms) {
    const std::int64_t target = now_ + ms;
    while (Entry* e = nextDue(target)) {
        now_ = e->due;
        e->due += std::max(1, e->timer->interval());
        e->timer->fire();
    }
    // A handler that waited inside itself (a modal window's own play) may have moved time on.
    now_ = std::max(now_, target);
}

bool VirtualTimerHost::advanceToNextTick(const Timer& timer) {
    if (!timer.isRunning()) return false;
    const Entry* e = find(timer);
    advance(e->due - now_);
    return true;
}

}  // namespace kremnedol
