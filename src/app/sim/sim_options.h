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
};

// Reads "--seed N --name TEXT --hours H [--answer yes|no] [--dir DIR] [--dump]";
// nullopt when anything is missing or malformed.
std::optional<SimOptions> parseSimOptions(const std::vector<std::string>& args);

inline constexpr const char* kSimUsage =
    "usage: kremnedol-sim --seed N --name TEXT --hours H [--answer yes|no] [--dir DIR] [--dump]\n";

}  // namespace kremnedol::sim
