// Arbitrary bytes as a plain save: whatever the reader accepts, two game days of the clock must
// then run on it without undefined behaviour, which the sanitizers watch for.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

#include "game.h"
#include "main/main_window_model.h"
#include "plain_save.h"
#include "ports/virtual_timer_host.h"
#include "quiet_ports.h"
#include "text/line_file.h"

namespace {

namespace fs = std::filesystem;
using namespace kremnedol;

constexpr int kHours = 48;

class NoWindows : public Navigator {
public:
    void show(std::string_view, Modality) override {}
    void close(std::string_view) override {}
};

const fs::path& programFolder() {
    static const fs::path folder = fuzzing::emptyProgramFolder("fuzz_game_days");
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    VirtualTimerHost timers;
    SeededRandom random(static_cast<std::uint32_t>(std::hash<std::string_view>{}(bytes)));
    fuzzing::QuietNotices notices;
    SilentSound sound;
    NoWindows navigator;
    fuzzing::NoExit application;
    Game game(Ports{random, timers, notices, sound, navigator, application,
                    GamePaths{programFolder(), programFolder()}});
    MainWindowModel main(game, StartOptions{});
    main.show();

    PlainSaveOutcome outcome = readPlainSave(decodeLines(bytes), game.state);
    auto* loaded = std::get_if<LoadedGame>(&outcome);
    if (!loaded) return 0;
    game.state = std::move(loaded->state);
    main.showLoadedGame(loaded->cheatBuffer);

    // A window the clock opens would stop it until closed; here it is closed at once.
    for (int hour = 0; hour < kHours && !game.quitReason(); ++hour) {
        main.clock().start();
        timers.advanceToNextTick(main.clock());
    }
    return 0;
}
