#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "ports/virtual_timer_host.h"

namespace kremnedol {
namespace {

TEST(VirtualTimers, FireDueTicksInTimeOrder) {
    VirtualTimerHost host;
    std::string log;
    Timer slow(host, "slow", 1000, [&] { log += "S"; });
    Timer fast(host, "fast", 300, [&] { log += "f"; });
    slow.start();
    fast.start();
    host.advance(2000);
    EXPECT_EQ(log, "fffSfffS");
    fast.stop();
    host.advance(1000);
    EXPECT_EQ(log, "fffSfffSS");
}

TEST(VirtualTimers, StartingAgainRestartsTheInterval) {
    VirtualTimerHost host;
    int ticks = 0;
    Timer t(host, "t", 1000, [&] { ++ticks; });
    t.start();
    host.advance(900);
    t.stop();
    t.start();
    host.advance(900);
    EXPECT_EQ(ticks, 0);
    host.advance(100);
    EXPECT_EQ(ticks, 1);
}

// A tick that falls due while the handler is still busy (a notice it opened is up) must not run
// inside it; it comes once, after the handler returns.
TEST(Timers, NeverReenterTheirHandler) {
    VirtualTimerHost host;
    std::string log;
    Timer* self = nullptr;
    int depth = 0;
    Timer t(host, "t", 100, [&] {
        ++depth;
        log += "<" + std::to_string(depth);
        if (log.size() < 3) {
            self->fire();  // as a nested message loop would deliver it
            self->fire();
        }
        log += ">";
        --depth;
    });
    self = &t;
    t.start();
    host.advance(100);
    EXPECT_EQ(log, "<1><1>");
}

TEST(Timers, StoppedInsideTheHandlerMeansNoMissedTick) {
    VirtualTimerHost host;
    int ticks = 0;
    Timer* self = nullptr;
    Timer t(host, "t", 100, [&] {
        ++ticks;
        self->fire();
        self->stop();
    });
    self = &t;
    t.start();
    host.advance(500);
    EXPECT_EQ(ticks, 1);
}

// A handler that waits inside itself, as a modal window's own loop does, moves time on; the
// outer advance must not take it back, and the busy timer's ticks come once afterwards.
TEST(VirtualTimers, TimeMovedOnInsideAHandlerStaysMoved) {
    VirtualTimerHost host;
    std::string log;
    bool waited = false;
    Timer other(host, "other", 300, [&] { log += "o"; });
    Timer t(host, "t", 1000, [&] {
        log += "T";
        if (!std::exchange(waited, true)) host.advance(2000);
        log += ".";
    });
    t.start();
    other.start();
    host.advance(1000);
    EXPECT_EQ(host.now(), 3000);
    EXPECT_EQ(log,
              "oooT"
              "ooooooo"
              ".T.");
}

TEST(VirtualTimers, NothingFiresOnceHalted) {
    VirtualTimerHost host;
    int ticks = 0;
    Timer t(host, "t", 100, [&] {
        if (++ticks == 2) host.halt();
    });
    t.start();
    host.advance(1000);
    EXPECT_EQ(ticks, 2);
    host.advance(1000);
    EXPECT_EQ(ticks, 2);
}

}  // namespace
}  // namespace kremnedol
