#pragma once

#include <filesystem>
#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "game_session.h"
#include "ports/virtual_timer_host.h"
#include "sim/line_source.h"
#include "sim/printing_ports.h"
#include "sim/queued_draws.h"
#include "sim/script_line.h"

namespace kremnedol::sim {

// What a script plays on: the session's windows, virtual time, the printing notices and where
// it prints.
struct ScriptStage {
    GameSession& session;
    VirtualTimerHost& timers;
    PrintingNotices& notices;
    const FlagApplication& application;
    QueuedDraws& draws;
    std::ostream& out;
    std::filesystem::path folder;  // where relative file names of "choose" lie
};

// Plays a script, one action a line, on any window the session lists, by control names.
// A modal window plays on like the real one's own event loop: the script's next lines run
// inside the command that opened it, until it closes. A line that cannot be played throws
// ScriptError.
class ScriptPlayer {
public:
    ScriptPlayer(ScriptStage stage, LineSource& script);

    // Plays until the script ends or the game quits.
    void play();
    // The navigator's show and close while a script plays.
    void showWindow(std::string_view name, Modality modality);
    void closeWindow(std::string_view name);
    // The modal window on top, which alone takes the player's input; null when none is open.
    const WindowModel* topModal() const;

private:
    struct Command;
    static const std::vector<Command>& commands();

    void playWhile(const std::function<bool()>& going);
    void perform(ScriptAction& action);
    [[noreturn]] void fail(const std::string& message) const;

    WindowModel& window(const std::string& name) const;
    // The window the player's mouse and keyboard can reach now: open and not behind a modal one.
    WindowModel& reachableWindow(const std::string& name) const;
    const ControlBinding& control(const WindowModel& window, const std::string& name) const;
    // Fails unless the player can act on the control the way `verb` says: it has that command
    // and is shown and enabled.
    void requireUsable(const WindowModel& window, const ControlBinding& control, bool hasCommand,
                       const char* verb) const;
    ControlView viewOf(const WindowModel& window, const std::string& name) const;
    long long number(const std::string& word, long long least) const;

    void click(const ScriptAction& action);
    void doubleClick(const ScriptAction& action);
    void select(const ScriptAction& action);
    void type(const ScriptAction& action);
    void key(const ScriptAction& action);
    void close(const ScriptAction& action);
    void wait(const ScriptAction& action);
    void hours(const ScriptAction& action);
    void answer(const ScriptAction& action);
    void choose(const ScriptAction& action);
    void input(const ScriptAction& action);
    void print(const ScriptAction& action);
    void showing(const ScriptAction& action);
    void dump(const ScriptAction& action);
    void queueDraws(const ScriptAction& action);

    ScriptStage stage_;
    LineSource& script_;
    int lineNumber_ = 0;
    int actionLine_ = 0;
    std::vector<WindowModel*> modal_;
};

// The whole game state, one field a line, as --dump prints it.
void dumpState(const GameState& state, std::ostream& out);

}  // namespace kremnedol::sim
