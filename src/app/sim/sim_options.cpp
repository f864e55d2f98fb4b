/*
 * Turns command-line words into SimOptions in two passes: a loop that records each flag and
 * whether the required ones parsed, then complete(), which checks that the combination fits the
 * chosen mode. Defaults for the policy and the player's name are filled in only after that check
 * passes.
 */
#include "sim/sim_options.h"

#include <charconv>

namespace kremnedol::sim {

namespace {

template <typename Number>
bool parseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The whole text must be one number of Number's type; for the unsigned seed a minus sign
    // fails.
    return error == std::errc() && ptr == end && !text.empty();
}

// "A..B" with A <= B.
bool parseSeeds(const std::string& text, SimOptions& options) {
    const auto dots = text.find("..");
    // E.g. "10..20" sets seed 10 and lastSeed 20; "20..10", "10.." or a missing ".." fail.
    return dots != std::string::npos && parseNumber(text.substr(0, dots), options.seed) &&
           parseNumber(text.substr(dots + 2), options.lastSeed) && options.seed <= options.lastSeed;
}

SimOptions::Mode modeOf(const std::vector<std::string>& args) {
    if (args.empty()) return SimOptions::Mode::Play;
    if (args[0] == "autoplay") return SimOptions::Mode::Autoplay;
    if (args[0] == "balance") return SimOptions::Mode::Balance;
    // Any other first word leaves Play, where that word is then read as a flag.
    return SimOptions::Mode::Play;
}

// What each mode must and must not be given.
bool complete(const SimOptions& o, bool seed, bool name, bool hours, bool seeds) {
    switch (o.mode) {
        case SimOptions::Mode::Play:
            // Exactly one of --hours and --script, which hours != has_value() expresses, and a
            // name or a saved game to start from.
            return seed && (name || o.load) && hours != o.script.has_value() && !seeds &&
                   o.policy.empty() && !o.emitScript;
        case SimOptions::Mode::Autoplay:
            return seed && !hours && !o.script && !seeds;
        case SimOptions::Mode::Balance:
            return seeds && !seed && !hours && !o.script && !o.load && !o.save && !o.emitScript &&
                   !o.out.empty() && !o.dump;
    }
    return false;
}

}  // namespace

std::optional<SimOptions> parseSimOptions(const std::vector<std::string>& args) {
    SimOptions options;
    options.mode = modeOf(args);
    bool seed = false, name = false, hours = false, seeds = false;
    // Autoplay and balance skip their mode word.
    for (std::size_t i = options.mode == SimOptions::Mode::Play ? 0 : 1; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--dump") {
            options.dump = true;
            continue;
        }
        if (flag == "--own-streams") {
            options.ownStreams = true;
            continue;
        }
        // Every other flag takes the next word as its value, so a flag last on the line fails. A
        // repeated flag keeps its last value.
        if (i + 1 >= args.size()) return std::nullopt;
        const std::string& value = args[++i];
        if (flag == "--seed") {
            seed = parseNumber(value, options.seed);
            if (!seed) return std::nullopt;
        } else if (flag == "--name") {
            options.name = value;
            name = true;
        } else if (flag == "--hours") {
            hours = parseNumber(value, options.hours) && options.hours >= 0;
            if (!hours) return std::nullopt;
        } else if (flag == "--answer" && (value == "yes" || value == "no")) {
            options.answerYes = value == "yes";
        } else if (flag == "--dir") {
            options.dir = value;
        } else if (flag == "--load") {
            options.load = value;
        } else if (flag == "--save") {
            options.save = value;
        } else if (flag == "--script") {
            options.script = value;
        } else if (flag == "--policy") {
            options.policy = value;
        } else if (flag == "--days") {
            if (!parseNumber(value, options.days) || options.days < 1) return std::nullopt;
        } else if (flag == "--emit-script") {
            options.emitScript = value;
        } else if (flag == "--seeds") {
            seeds = parseSeeds(value, options);
            if (!seeds) return std::nullopt;
        } else if (flag == "--out") {
            options.out = value;
        } else {
            return std::nullopt;
        }
    }
    if (!complete(options, seed, name, hours, seeds)) return std::nullopt;
    // Balance keeps an empty policy.
    if (options.mode == SimOptions::Mode::Autoplay && options.policy.empty())
        options.policy = "bold";
    // Play cannot get here without a name or --load, so this default reaches only autoplay and
    // balance.
    if (!name && !options.load) options.name = "Автоигрок";
    return options;
}

}  // namespace kremnedol::sim
