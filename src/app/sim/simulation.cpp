#include "sim/simulation.h"

#include "game.h"
#include "game_state_fields.h"
#include "main/main_window_model.h"
#include "ports/random_source.h"
#include "ports/sound.h"
#include "ports/virtual_timer_host.h"
#include "sim/printing_ports.h"
#include "sim/sim_options.h"

namespace kremnedol::sim {

namespace {

void dumpState(const GameState& state, std::ostream& out) {
    for (const FieldInfo& field : gameStateFields()) {
        out << field.name << '=' << oneLine(formatField(state, field)) << '\n';
    }
}

// Runs the clock for `hours` ticks; stops early when the game ends or nothing restarts it.
std::string runClock(VirtualTimerHost& timers, MainWindowModel& main, const Game& game,
                     const FlagApplication& application, int hours) {
    for (int hour = 0; hour < hours && !application.quitting; ++hour) {
        if (!timers.advanceToNextTick(main.clock())) return "clock stopped";
    }
    if (const auto reason = game.quitReason()) return quitReasonName(*reason);
    return {};
}

}  // namespace

int runSimulation(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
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
    Game game(Ports{random, timers, notices, sound, navigator, application,
                    GamePaths{options->dir, options->dir}});
    MainWindowModel main(game, StartOptions{});
    navigator.onClose("TForm1", [&] { main.confirmClose(); });
    navigator.onShow("TForm20",
                     [&] { notices.message("Ура! Ты теперь - " + game.state.statusText + "!"); });

    main.show();
    main.askPlayerName();
    const std::string end = application.quitting
                                ? quitReasonName(*game.quitReason())
                                : runClock(timers, main, game, application, options->hours);
    if (options->dump) dumpState(game.state, out);
    if (!end.empty()) out << "end: " << end << '\n';
    return 0;
}

}  // namespace kremnedol::sim
