// Autoplay throughput: game hours played per second of wall time, on one core (the runner has
// one thread). Plays both policies on a range of seeds with a quiet output, as the balance
// report does.
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>

#include "sim/null_stream.h"
#include "sim/scratch_folder.h"
#include "sim/simulation.h"

int main(int argc, char** argv) {
    using namespace kremnedol::sim;
    const int seeds = argc > 1 ? std::atoi(argv[1]) : 20;
    const int days = argc > 2 ? std::atoi(argv[2]) : 1000;
    NullStream quiet;
    const ScratchFolder folder("bench");
    long long hours = 0;
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    for (const PolicySettings& policy : policies()) {
        for (int seed = 1; seed <= seeds; ++seed) {
            SimOptions options;
            options.mode = SimOptions::Mode::Autoplay;
            options.seed = static_cast<std::uint32_t>(seed);
            options.name = "Бенч";
            options.days = days;
            options.dir = folder.path();
            const AutoplayResult result = autoplay(options, policy, quiet, std::cerr);
            if (result.status != 0) return result.status;
            hours += result.record.days * 24LL;
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // On a busy machine the wall time counts other programs too; the processor time does not.
    const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    std::cout << 2 * seeds << " games, " << hours << " game hours in " << seconds << " s wall, "
              << cpuSeconds << " s of processor: " << static_cast<long long>(hours / seconds)
              << " game hours/s of wall time, " << static_cast<long long>(hours / cpuSeconds)
              << " of processor time (budget 100000)\n";
    return 0;
}
