#include "sim/simulation.h"

#include "csf.h"
#include "game_session.h"
#include "game_state_fields.h"
#include "ports/random_source.h"
#include "ports/sound.h"
#include "ports/virtual_timer_host.h"
#include "sim/printing_ports.h"
#include "sim/save_files_tool.h"
#include "sim/sim_options.h"

namespace kremnedol::sim {

namespace {

void dumpState(const GameState& state, std::ostream& out) {
    for (const FieldInfo& field : gameStateFields()) {
        out << field.name << '=' << oneLine(formatField(state, field)) << '\n';
    }
}

std::string encoderVersion() {
    char buffer[64] = {};
    GetZEMKVersion(buffer, sizeof buffer);
    return buffer;
}

// Windows have no screen here: a window opened modally is shown and closed again at once,
// and the rank notice says its line as a notice.
void showWithoutScreen(GameSession& session, Notices& notices, std::string_view name,
                       Modality modality) {
    WindowModel* window = session.window(name);
    if (!window) return;
    window->show();
    if (name == "TForm20") notices.message(window->control("Label1")->text);
    if (modality == Modality::Modal) window->close();
}

void closeWithoutScreen(GameSession& session, std::string_view name) {
    if (name == session.main.windowName()) {
        session.main.confirmClose();
    } else if (WindowModel* window = session.window(name)) {
        window->close();
    }
}

// Runs the clock for `hours` ticks; stops early when the game ends or nothing restarts it.
std::string runClock(VirtualTimerHost& timers, GameSession& session,
                     const FlagApplication& application, int hours) {
    for (int hour = 0; hour < hours && !application.quitting; ++hour) {
        if (!timers.advanceToNextTick(session.main.clock())) return "clock stopped";
    }
    if (const auto reason = session.game.quitReason()) return quitReasonName(*reason);
    return {};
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
    SeededRandom random(options->seed);
    VirtualTimerHost timers;
    PrintingNotices notices(out, options->name, options->answerYes);
    PrintingNavigator navigator(out);
    FlagApplication application;
    SilentSound sound;
    GameSession session({.ports = {random, timers, notices, sound, navigator, application,
                                   GamePaths{options->dir, options->dir}},
                         .versionText = encoderVersion()});
    navigator.setWindows(
        [&](std::string_view name, Modality modality) {
            showWithoutScreen(session, session.game.notices, name, modality);
        },
        [&](std::string_view name) { closeWithoutScreen(session, name); });

    session.main.show();
    if (options->load) {
        notices.chooseNext(*options->load);
        if (!session.saveLoad.load()) return 1;
    } else {
        session.main.askPlayerName();
    }
    std::string end = application.quitting ? quitReasonName(*session.game.quitReason())
                                           : runClock(timers, session, application, options->hours);
    int status = 0;
    if (options->save && !application.quitting) {
        notices.chooseNext(*options->save);
        if (!session.saveLoad.save()) status = 1;
    }
    if (options->dump) dumpState(session.game.state, out);
    if (!end.empty()) out << "end: " << end << '\n';
    return status;
}

}  // namespace kremnedol::sim
