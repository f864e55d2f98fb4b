// Starts a program on the X display and reports, as key=value lines:
//   first_window_ms  from the start of the program to the mapping of its first window;
//   cpu_percent      its CPU use (user + system, % of one core) over --cpu-seconds, when asked;
//   peak_rss_kb      its peak resident memory over the whole run.
// Usage: startup_probe [--settle-ms N] [--cpu-seconds S] [--timeout-ms N] -- program [args...]
// The program runs --settle-ms after its first window (so start-up can finish), then the CPU
// window, and is then killed (SDL turns SIGTERM into a quit request the game may not honour).
// Only windows made after the start are counted.
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
    int settleMs = 3000;
    int cpuSeconds = 0;
    int timeoutMs = 20000;
    std::vector<char*> program;
};

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "startup_probe: %s\n", what);
    std::exit(2);
}

Options parse(int argc, char** argv) {
    Options options;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; i += 2) {
        if (i + 1 >= argc) fail("an option lacks its value");
        const int value = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--settle-ms") == 0)
            options.settleMs = value;
        else if (std::strcmp(argv[i], "--cpu-seconds") == 0)
            options.cpuSeconds = value;
        else if (std::strcmp(argv[i], "--timeout-ms") == 0)
            options.timeoutMs = value;
        else
            fail("unknown option");
    }
    for (++i; i < argc; ++i) options.program.push_back(argv[i]);
    if (options.program.empty()) fail("no program given after --");
    options.program.push_back(nullptr);
    return options;
}

// Watches the root window for windows being mapped.
class MapWatch {
public:
    MapWatch() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_)) fail("cannot open the X display");
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
    }
    ~MapWatch() { xcb_disconnect(connection_); }
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    // True when a window was mapped before the deadline.
    bool waitForMap(Clock::time_point deadline) {
        pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                std::free(event);
                if (mapped) return true;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) return false;
            poll(&fd, 1, static_cast<int>(left.count()));
        }
    }

private:
    xcb_connection_t* connection_;
};

// User plus system time of a running process, in clock ticks.
long cpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // Fields after the command name, which is in parentheses and may hold spaces.
    std::istringstream rest(text.substr(text.rfind(')') + 2));
    std::vector<std::string> fields((std::istream_iterator<std::string>(rest)), {});
    if (fields.size() < 13) fail("cannot read the program's CPU time");
    return std::stol(fields[11]) + std::stol(fields[12]);
}

double elapsedMs(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = parse(argc, argv);
    MapWatch watch;
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0) fail("cannot fork");
    if (child == 0) {
        execvp(options.program[0], options.program.data());
        _exit(127);
    }
    if (!watch.waitForMap(start + std::chrono::milliseconds(options.timeoutMs))) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        fail("the program showed no window in time");
    }
    std::printf("first_window_ms=%.1f\n", elapsedMs(start));
    std::this_thread::sleep_for(std::chrono::milliseconds(options.settleMs));
    if (options.cpuSeconds > 0) {
        const long before = cpuTicks(child);
        const Clock::time_point from = Clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(options.cpuSeconds));
        const double usedMs = 1000.0 * (cpuTicks(child) - before) / sysconf(_SC_CLK_TCK);
        std::printf("cpu_percent=%.2f\n", 100.0 * usedMs / elapsedMs(from));
    }
    kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    std::printf("peak_rss_kb=%ld\n", usage.ru_maxrss);
    return 0;
}
