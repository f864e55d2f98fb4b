#pragma once

#include <functional>
#include <string>

namespace kremnedol {

class TimerHost;

// A periodic timer of a model. The host decides when it fires; the timer makes sure its handler
// never runs inside itself: a tick that falls due meanwhile comes once after the handler returns.
class Timer {
public:
    Timer(TimerHost& host, std::string name, int intervalMs, std::function<void()> onTick);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void start();
    void stop();
    void setRunning(bool running) { running ? start() : stop(); }
    bool isRunning() const { return running_; }
    int interval() const { return intervalMs_; }
    // Like a window timer: a new interval restarts the count while the timer runs.
    void setInterval(int ms);
    const std::string& name() const { return name_; }

    // Called by the host when the interval has passed.
    void fire();

private:
    TimerHost& host_;
    std::string name_;
    int intervalMs_;
    std::function<void()> onTick_;
    bool running_ = false;
    bool inHandler_ = false;
    bool missedTick_ = false;
};

// Drives timers: the Qt host gives each a QTimer, the virtual host runs them on virtual time.
class TimerHost {
public:
    virtual ~TimerHost() = default;
    virtual void attach(Timer& timer) = 0;
    virtual void detach(Timer& timer) = 0;
    // The timer was started, stopped or got a new interval.
    virtual void changed(Timer& timer) = 0;
};

}  // namespace kremnedol
