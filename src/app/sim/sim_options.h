#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kremnedol::sim {

struct SimOptions {
    std::uint32_t seed = 0;
    std::string name;
    int hours = 0;
    bool answerYes = false;
    std::filesystem::path dir = ".";
    bool dump = false;
    bool ownStreams = false;                    // every window draws from a stream of its own
    std::optional<std::filesystem::path> load;  // start from this saved game, without a name
    std::optional<std::filesystem::path> save;  // save here after the run
    std::optional<std::string> script;          // play this script ("-": standard input)
};

// Reads "--seed N --name TEXT (--hours H | --script FILE) [--answer yes|no] [--dir DIR] [--dump]
// [--own-streams] [--load FILE] [--save FILE]"; --name may be left out with --load. nullopt when
// anything is malformed.
std::optional<SimOptions> parseSimOptions(const std::vector<std::string>& args);

inline constexpr const char* kSimUsage =
    "usage: kremnedol-sim --seed N --name TEXT (--hours H | --script FILE|-) [--answer yes|no]\n"
    "                     [--dir DIR] [--dump] [--own-streams] [--load FILE.gcf]\n"
    "                     [--save FILE.gcf]\n"
    "       kremnedol-sim decode IN.gcf OUT.gsf\n"
    "       kremnedol-sim encode IN.gsf OUT.gcf\n";

}  // namespace kremnedol::sim
