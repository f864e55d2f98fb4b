// A saved game that the reader accepts, then a random player on it: arbitrary bytes change
// lines of a new game's save (or cut it short), and the rest of them open windows, press their
// controls, type, choose rows and let time pass. Whatever the reader accepts must play without
// a crash or undefined behaviour, which the sanitizers watch for.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "game_session.h"
#include "plain_save.h"
#include "ports/virtual_timer_host.h"
#include "quiet_ports.h"

namespace {

namespace fs = std::filesystem;
using namespace kremnedol;

// Caps the actions for one input, so a run ends even when bytes remain.
constexpr int kMostActions = 200;

// Shows and closes the models as the screen would, without waiting for modal ones.
class ModelWindows : public Navigator {
public:
    // Keyed by window name; a later model with the same name replaces the earlier one.
    void add(WindowModel& model) { models_[model.windowName()] = &model; }
    // Unknown names are ignored, and a model already showing is not shown again.
    void show(std::string_view window, Modality) override {
        if (WindowModel* model = find(window); model && !model->isShowing()) model->show();
    }
    void close(std::string_view window) override {
        // Closing goes through requestClose, so the model's own close handling runs.
        if (WindowModel* model = find(window)) model->requestClose();
    }

private:
    WindowModel* find(std::string_view window) {
        const auto it = models_.find(std::string(window));
        return it == models_.end() ? nullptr : it->second;
    }
    std::map<std::string, WindowModel*> models_;
};

const fs::path& programFolder() {
    static const fs::path folder = fuzzing::emptyProgramFolder("fuzz_loaded_monkey");
    return folder;
}

// Values where tables and divisions end.
int edgeValue(FuzzedDataProvider& in) {
    constexpr int kBillion = 1'000'000'000;
    constexpr int kTenMillion = 10'000'000;
    static constexpr int kEdges[] = {0,         -1,     1,       2,           5,           6,
                                     7,         8,      9,       100,         101,         kBillion,
                                     -kBillion, 10'000, -10'000, kTenMillion, -kTenMillion};
    // Half the time one of the listed edges, otherwise any int at all.
    return in.ConsumeBool() ? in.PickValueInArray(kEdges) : in.ConsumeIntegral<int>();
}

// A new game's save with some lines changed and perhaps cut short.
std::vector<std::string> changedSave(FuzzedDataProvider& in, const GameState& newGame) {
    // Starting from a save of the new game keeps the changed lines inside an otherwise valid save.
    std::vector<std::string> lines = writePlainSave(newGame);
    const int changes = in.ConsumeIntegralInRange(0, 8);
    for (int i = 0; i < changes; ++i) {
        // Each change replaces a whole line with a number, and the same line may be changed more
        // than once.
        const auto line = in.ConsumeIntegralInRange<std::size_t>(0, lines.size() - 1);
        lines[line] = std::to_string(edgeValue(in));
    }
    // A cut keeps between 97 lines and the full length.
    if (in.ConsumeBool()) lines.resize(in.ConsumeIntegralInRange<std::size_t>(97, lines.size()));
    return lines;
}

template <typename Pick>
const ControlBinding* pickControl(FuzzedDataProvider& in, WindowModel& window, Pick usable) {
    const auto& controls = window.controls();
    if (controls.empty()) return nullptr;
    const ControlBinding& c =
        controls[in.ConsumeIntegralInRange<std::size_t>(0, controls.size() - 1)];
    return usable(c) ? &c : nullptr;
}

void act(FuzzedDataProvider& in, GameSession& session, VirtualTimerHost& timers) {
    const auto& windows = session.windows();
    // Any window may be acted on, whether it is showing or not.
    WindowModel& window = *windows[in.ConsumeIntegralInRange<std::size_t>(0, windows.size() - 1)];
    switch (in.ConsumeIntegralInRange(0, 7)) {
        case 0:
            window.show();
            break;
        case 1:
            if (auto* c = pickControl(in, window, [](auto& b) { return bool(b.click); }))
                window.click(c->name);
            break;
        case 2:
            if (auto* c = pickControl(in, window, [](auto& b) { return bool(b.select); }))
                window.select(c->name, in.ConsumeIntegralInRange(-1, 12));
            break;
        case 3:
            if (auto* c = pickControl(in, window, [](auto& b) { return bool(b.edit); }))
                window.edit(c->name, in.ConsumeRandomLengthString(12));
            break;
        case 4:
            // Any character code from 0 to 0x44F, control characters included.
            window.key(in.ConsumeIntegralInRange<char32_t>(0, 0x44F));
            break;
        case 5:
            window.requestClose();
            break;
        case 6:
            // Small steps of up to 3000 units reach single timer ticks, while case 7 jumps in
            // whole thousands up to 48,000.
            timers.advance(in.ConsumeIntegralInRange(1, 3000));
            break;
        case 7:
            timers.advance(1000 * in.ConsumeIntegralInRange(1, 48));
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    VirtualTimerHost timers;
    // The seed comes from the input, so one input always replays the same game.
    SeededRandom random(in.ConsumeIntegral<std::uint32_t>());
    fuzzing::QuietNotices notices;
    SilentSound sound;
    ModelWindows navigator;
    fuzzing::NoExit application;
    GameSession session({.ports = {random, timers, notices, sound, navigator, application,
                                   GamePaths{programFolder(), programFolder()}},
                         .versionText = "fuzz"});
    // Every window is registered before anything is shown, so a window the game opens reaches its
    // model.
    for (WindowModel* window : session.windows()) navigator.add(*window);
    session.main.show();

    // readPlainSave also gets the current state; only a LoadedGame outcome goes on to play.
    PlainSaveOutcome outcome =
        readPlainSave(changedSave(in, session.game.state), session.game.state);
    auto* loaded = std::get_if<LoadedGame>(&outcome);
    if (!loaded) return 0;
    session.game.state = std::move(loaded->state);
    // The windows are brought up to date only after the state has been replaced.
    session.bringWindowsToLoadedGame(loaded->cheatBuffer);

    // The loop stops at the action cap, when the input runs out, or when the game asks to quit.
    for (int n = 0; n < kMostActions && in.remaining_bytes() > 0 && !session.game.quitReason();
         ++n) {
        act(in, session, timers);
    }
    return 0;
}
