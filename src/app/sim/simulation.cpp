#include "sim/simulation.h"

#include <fstream>
#include <iostream>

#include "csf.h"
#include "game_session.h"
#include "ports/random_source.h"
#include "ports/sound.h"
#include "ports/virtual_timer_host.h"
#include "sim/printing_ports.h"
#include "sim/queued_draws.h"
#include "sim/save_files_tool.h"
#include "sim/script_player.h"
#include "sim/sim_options.h"

namespace kremnedol::sim {

namespace {

std::string encoderVersion() {
    char buffer[64] = {};
    GetZEMKVersion(buffer, sizeof buffer);
    return buffer;
}

// Without a script nobody could click in a window: one opened modally is shown and asked to
// close again at once (the virus attack refuses and stops the clock), and the rank notice says
// its line as a notice.
void showWithoutScreen(GameSession& session, Notices& notices, std::string_view name,
                       Modality modality) {
    WindowModel* window = session.window(name);
    if (!window) return;
    window->show();
    if (name == "TForm20") notices.message(window->control("Label1")->text);
    if (modality != Modality::Modeless) window->requestClose();
}

void closeWithoutScreen(GameSession& session, std::string_view name) {
    if (WindowModel* window = session.window(name)) window->requestClose();
}

// Runs the clock for `hours` ticks; stops early when the game ends or nothing restarts it.
std::string runClock(VirtualTimerHost& timers, GameSession& session,
                     const FlagApplication& application, int hours) {
    for (int hour = 0; hour < hours && !application.quitting; ++hour) {
        if (!timers.advanceToNextTick(session.main.clock())) return "clock stopped";
    }
    return {};
}

struct Run {
    const SimOptions& options;
    GameSession& session;
    VirtualTimerHost& timers;
    PrintingNotices& notices;
    const FlagApplication& application;
    ScriptPlayer& player;
};

// Starts the game (a new one or the loaded one), plays the hours or the script, then saves and
// dumps as asked. Returns the exit status.
int play(const Run& run, std::ostream& out) {
    const SimOptions& options = run.options;
    GameSession& session = run.session;
    session.main.show();
    if (options.load) {
        run.notices.chooseNext(*options.load);
        if (!session.saveLoad.load()) return 1;
    } else {
        session.main.askPlayerName();
    }
    std::string end;
    if (options.script) {
        run.player.play();
    } else if (!run.application.quitting) {
        end = runClock(run.timers, session, run.application, options.hours);
    }
    if (const auto reason = session.game.quitReason()) end = quitReasonName(*reason);
    int status = 0;
    if (options.save && !run.application.quitting) {
        run.notices.chooseNext(*options.save);
        if (!session.saveLoad.save()) status = 1;
    }
    if (options.dump) dumpState(session.game.state, out);
    if (!end.empty()) out << "end: " << end << '\n';
    return status;
}

}  // namespace

int runSimulation(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!args.empty() && (args[0] == "decode" || args[0] == "encode")) {
        return runSaveFileTool(args, out, err);
    }
    const auto options = parseSimOptions(args);
    if (!options) {
        err << kSimUsage;
        return 2;
    }
    std::ifstream scriptFile;
    if (options->script && *options->script != "-") {
        scriptFile.open(*options->script);
        if (!scriptFile) {
            err << "cannot read the script " << *options->script << '\n';
            return 2;
        }
    }
    SeededRandom stream(options->seed);
    QueuedDraws random(stream, options->ownStreams ? std::optional(options->seed) : std::nullopt);
    VirtualTimerHost timers;
    PrintingNotices notices(out, options->name, options->answerYes);
    PrintingNavigator navigator(out);
    FlagApplication application(timers);
    SilentSound sound;
    GameSession session({.ports = {random, timers, notices, sound, navigator, application,
                                   GamePaths{options->dir, options->dir}},
                         .versionText = encoderVersion()});
    ScriptPlayer player({session, timers, notices, application, random, out, options->dir},
                        scriptFile.is_open() ? scriptFile : std::cin);
    if (options->script) {
        navigator.setWindows(
            [&](std::string_view name, Modality modality) { player.showWindow(name, modality); },
            [&](std::string_view name) { player.closeWindow(name); });
    } else {
        navigator.setWindows(
            [&](std::string_view name, Modality modality) {
                showWithoutScreen(session, session.game.notices, name, modality);
            },
            [&](std::string_view name) { closeWithoutScreen(session, name); });
    }

    // A modal window may take the script's lines as soon as the game starts.
    try {
        return play({*options, session, timers, notices, application, player}, out);
    } catch (const ScriptError& error) {
        err << "script:" << error.line() << ": " << error.what() << '\n';
        return 2;
    }
}

}  // namespace kremnedol::sim
