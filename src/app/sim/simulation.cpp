#include "sim/simulation.h"

#include <fstream>
#include <iostream>
#include <optional>

#include "csf.h"
#include "game_session.h"
#include "ports/random_source.h"
#include "ports/sound.h"
#include "ports/virtual_timer_host.h"
#include "sim/autoplay/autoplayer.h"
#include "sim/autoplay/balance.h"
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

// One game on virtual time with every port the runner gives it; played by lines when a line
// source is given, else by the clock alone.
class Match {
public:
    Match(const SimOptions& options, std::ostream& out, LineSource* lines)
        : options_(options),
          stream_(options.seed),
          random_(stream_, options.ownStreams ? std::optional(options.seed) : std::nullopt),
          notices_(out, options.name, options.answerYes),
          navigator_(out),
          application_(timers_),
          session_({.ports = {random_, timers_, notices_, sound_, navigator_, application_,
                              GamePaths{options.dir, options.dir}},
                    .versionText = encoderVersion()}) {
        if (lines) {
            player_.emplace(
                ScriptStage{session_, timers_, notices_, application_, random_, out, options.dir},
                *lines);
            navigator_.setWindows(
                [this](std::string_view name, Modality modality) {
                    player_->showWindow(name, modality);
                },
                [this](std::string_view name) { player_->closeWindow(name); });
        } else {
            navigator_.setWindows(
                [this](std::string_view name, Modality modality) {
                    showWithoutScreen(session_, session_.game.notices, name, modality);
                },
                [this](std::string_view name) { closeWithoutScreen(session_, name); });
        }
    }

    GameSession& session() { return session_; }
    PrintingNotices& notices() { return notices_; }
    const ScriptPlayer& player() const { return *player_; }
    bool quitting() const { return application_.quitting; }

    // Starts the game (a new one or the loaded one), plays the lines or the hours, then saves
    // and dumps as asked. Returns the exit status.
    int play(std::ostream& out) {
        session_.main.show();
        if (options_.load) {
            notices_.chooseNext(*options_.load);
            if (!session_.saveLoad.load()) return 1;
        } else {
            session_.main.askPlayerName();
        }
        std::string end;
        if (player_) {
            player_->play();
        } else if (!application_.quitting) {
            end = runClock(timers_, session_, application_, options_.hours);
        }
        if (const auto reason = session_.game.quitReason()) end = quitReasonName(*reason);
        int status = 0;
        if (options_.save && !application_.quitting) {
            notices_.chooseNext(*options_.save);
            if (!session_.saveLoad.save()) status = 1;
        }
        if (options_.dump) dumpState(session_.game.state, out);
        if (!end.empty()) out << "end: " << end << '\n';
        return status;
    }

private:
    const SimOptions& options_;
    SeededRandom stream_;
    QueuedDraws random_;
    VirtualTimerHost timers_;
    PrintingNotices notices_;
    PrintingNavigator navigator_;
    FlagApplication application_;
    SilentSound sound_;
    GameSession session_;
    std::optional<ScriptPlayer> player_;
};

int playScriptOrHours(const SimOptions& options, std::ostream& out, std::ostream& err) {
    std::ifstream scriptFile;
    if (options.script && *options.script != "-") {
        scriptFile.open(*options.script);
        if (!scriptFile) {
            err << "cannot read the script " << *options.script << '\n';
            return 2;
        }
    }
    StreamLines lines(scriptFile.is_open() ? scriptFile : std::cin);
    Match match(options, out, options.script ? &lines : nullptr);
    // A modal window may take the script's lines as soon as the game starts.
    try {
        return match.play(out);
    } catch (const ScriptError& error) {
        err << "script:" << error.line() << ": " << error.what() << '\n';
        return 2;
    }
}

}  // namespace

AutoplayResult autoplay(const SimOptions& options, const PolicySettings& policy, std::ostream& out,
                        std::ostream& err) {
    std::ofstream script;
    if (options.emitScript) {
        script.open(*options.emitScript);
        if (!script) {
            err << "cannot write the script " << options.emitScript->string() << '\n';
            return {2, {}};
        }
        script << "# args: --seed " << options.seed << (options.ownStreams ? " --own-streams" : "");
        if (options.load) {
            script << " --load " << options.load->string();
        } else {
            script << " --name " << options.name;
        }
        script << '\n';
    }
    RecordKeeper record(options.seed, policy.name);
    // The session needs its lines before the screen on it and the autoplayer exist: the lines
    // come through this forwarder, filled in once they do.
    struct Forward : LineSource {
        LineSource* to = nullptr;
        std::optional<std::string> nextLine() override { return to->nextLine(); }
    } forward;
    Match match(options, out, &forward);
    Screen screen(match.session(), [&match] { return match.player().topModal(); });
    match.notices().watch([&screen](const std::string& text) { screen.noticed(text); });
    Autoplayer autoplayer(screen, policy, options.days, record,
                          options.emitScript ? &script : nullptr);
    forward.to = &autoplayer;
    int status = 0;
    try {
        status = match.play(out);
    } catch (const ScriptError& error) {
        err << "autoplay:" << error.line() << ": " << error.what() << '\n';
        status = 3;
    }
    screen.look();
    record.finish(screen, match.quitting());
    return {status, record.record()};
}

int runSimulation(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (!args.empty() && (args[0] == "decode" || args[0] == "encode")) {
        return runSaveFileTool(args, out, err);
    }
    const auto options = parseSimOptions(args);
    const PolicySettings* policy = options ? findPolicy(options->policy) : nullptr;
    if (!options || (options->mode == SimOptions::Mode::Autoplay && !policy) ||
        (options->mode == SimOptions::Mode::Balance && !options->policy.empty() && !policy)) {
        err << kSimUsage;
        return 2;
    }
    switch (options->mode) {
        case SimOptions::Mode::Play:
            return playScriptOrHours(*options, out, err);
        case SimOptions::Mode::Autoplay:
            return autoplay(*options, *policy, out, err).status;
        case SimOptions::Mode::Balance:
            return runBalance(*options, out, err);
    }
    return 2;
}

}  // namespace kremnedol::sim
