#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kremnedol::sim {

struct SimOptions {
    // Plays hours or a script; plays itself as a player would; or autoplays many seeds and
    // reports on them.
    enum class Mode { Play, Autoplay, Balance };
    Mode mode = Mode::Play;
    std::uint32_t seed = 0;
    std::string name;
    int hours = 0;
    bool answerYes = false;
    std::filesystem::path dir = ".";
    bool dump = false;
    bool ownStreams = false;                          // every window draws from a stream of its own
    std::optional<std::filesystem::path> load;        // start from this saved game, without a name
    std::optional<std::filesystem::path> save;        // save here after the run
    std::optional<std::string> script;                // play this script ("-": standard input)
    std::string policy;                               // autoplay: "bold" unless named; balance: all
    int days = 3650;                                  // autoplay: stop after this many game days
    std::optional<std::filesystem::path> emitScript;  // autoplay: write the actions here
    std::uint32_t lastSeed = 0;                       // balance: the seeds run from seed to this
    std::filesystem::path out;                        // balance: where the report goes
};

// Reads the arguments of the usage below; --name may be left out with --load or an autoplay.
// nullopt when anything is malformed.
std::optional<SimOptions> parseSimOptions(const std::vector<std::string>& args);

inline constexpr const char* kSimUsage =
    "usage: kremnedol-sim --seed N --name TEXT (--hours H | --script FILE|-) [--answer yes|no]\n"
    "                     [--dir DIR] [--dump] [--own-streams] [--load FILE.gcf]\n"
    "                     [--save FILE.gcf]\n"
    "       kremnedol-sim autoplay --seed N [--policy bold|cautious] [--days D] [--name TEXT]\n"
    "                     [--emit-script FILE] [--dir DIR] [--dump] [--load FILE.gcf]\n"
    "                     [--save FILE.gcf] [--answer yes|no]\n"
    "       kremnedol-sim balance --seeds A..B [--policy bold|cautious] [--days D] --out DIR\n"
    "       kremnedol-sim decode IN.gcf OUT.gsf\n"
    "       kremnedol-sim encode IN.gsf OUT.gcf\n";

}  // namespace kremnedol::sim
