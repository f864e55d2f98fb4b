/*
 * Times the headless core's hourly clock with Google Benchmark, wiring a Game to a virtual timer
 * host and to port stubs that stay silent, open no windows and ignore quit, so every tick runs
 * without a display.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "game.h"
#include "main/main_window_model.h"
#include "ports/random_source.h"
#include "ports/sound.h"
#include "ports/virtual_timer_host.h"

namespace kremnedol {
namespace {

// Every question is answered no and every text prompt gets the same name, so no dialog can hold up
// the run; file choices come back empty.
struct QuietNotices : Notices {
    void message(const std::string&) override {}
    bool ask(const std::string&, const std::string&) override { return false; }
    std::optional<std::string> input(const std::string&, const std::string&,
                                     const std::string&) override {
        return "Бенч";
    }
    std::optional<std::filesystem::path> chooseOpenFile(const FileChoice&) override { return {}; }
    std::optional<std::filesystem::path> chooseSaveFile(const FileChoice&) override { return {}; }
    void beep() override {}
};

struct NoWindows : Navigator {
    void show(std::string_view, Modality) override {}
    void close(std::string_view) override {}
};

struct NoExit : Application {
    void quit() override {}
};

constexpr int kHoursInYear = 365 * 24;

// Clock ticks per second on the headless core: one game year per iteration, the player fed
// and rested every hour so that he lives through it.
void BM_GameYear(benchmark::State& bench) {
    for (auto _ : bench) {
        // Everything is built anew inside the timed loop, so each iteration starts a fresh game
        // from seed 1 and its set-up counts toward the time.
        SeededRandom random(1);
        VirtualTimerHost timers;
        QuietNotices notices;
        NoWindows navigator;
        NoExit application;
        SilentSound sound;
        const auto folder = std::filesystem::temp_directory_path();
        Game game(Ports{random, timers, notices, sound, navigator, application,
                        GamePaths{folder, folder}});
        MainWindowModel main(game, StartOptions{});
        main.show();
        for (int hour = 0; hour < kHoursInYear; ++hour) {
            // Topping up satiety and energy before each tick keeps the player alive through all
            // 8760 hours.
            game.state.satiety = 100;
            game.state.energy = 100;
            timers.advanceToNextTick(main.clock());
        }
        benchmark::DoNotOptimize(game.state.experience);
    }
    // Items are game hours, 8760 per iteration, so the reported rate reads as clock ticks per
    // second.
    bench.SetItemsProcessed(bench.iterations() * kHoursInYear);
}
BENCHMARK(BM_GameYear)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kremnedol

BENCHMARK_MAIN();
