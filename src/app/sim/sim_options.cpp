#include "sim/sim_options.h"

#include <charconv>

namespace kremnedol::sim {

namespace {

template <typename Number>
bool parseNumber(const std::string& text, Number& value) {
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && ptr == end && !text.empty();
}

}  // namespace

std::optional<SimOptions> parseSimOptions(const std::vector<std::string>& args) {
    SimOptions options;
    bool seed = false, name = false, hours = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--dump") {
            options.dump = true;
            continue;
        }
        if (flag == "--own-streams") {
            options.ownStreams = true;
            continue;
        }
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
        } else {
            return std::nullopt;
        }
    }
    if (!seed || !(name || options.load) || hours == options.script.has_value()) {
        return std::nullopt;
    }
    return options;
}

}  // namespace kremnedol::sim
