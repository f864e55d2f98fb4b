// Arbitrary bytes as a plain save: whatever the reader accepts, two game days of the clock must
// then run on it without undefined behaviour, which the sanitizers watch for.
#include <stdlib.h>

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
#include "text/line_file.h"

namespace {

namespace fs = std::filesystem;
using namespace kremnedol;

constexpr int kHours = 48;

// A player who answers nothing and declines to quit.
class QuietNotices : public Notices {
public:
    void message(const std::string&) override {}
    bool ask(const std::string&, const std::string&) override { return false; }
    std::optional<std::string> input(const std::string&, const std::string&,
                                     const std::string&) override {
        return std::nullopt;
    }
    std::optional<fs::path> chooseOpenFile(const FileChoice&) override { return std::nullopt; }
    std::optional<fs::path> chooseSaveFile(const FileChoice&) override { return std::nullopt; }
    void beep() override {}
};

class NoWindows : public Navigator {
public:
    void show(std::string_view, Modality) override {}
    void close(std::string_view) override {}
};

class NoExit : public Application {
public:
    void quit() override {}
};

// An empty program folder for the whole run, so no stop file or music is ever found.
const fs::path& programFolder() {
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "fuzz_game_days_XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) abort();
        return fs::path(pattern);
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    VirtualTimerHost timers;
    SeededRandom random(static_cast<std::uint32_t>(std::hash<std::string_view>{}(bytes)));
    QuietNotices notices;
    SilentSound sound;
    NoWindows navigator;
    NoExit application;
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
