#pragma once

#include <istream>
#include <optional>
#include <string>

namespace kremnedol::sim {

// Where a played script's lines come from: a file, standard input, or a player deciding as it
// goes.
class LineSource {
public:
    virtual ~LineSource() = default;
    // The next line, or nullopt when there are no more.
    virtual std::optional<std::string> nextLine() = 0;
};

class StreamLines : public LineSource {
public:
    explicit StreamLines(std::istream& in) : in_(in) {}
    std::optional<std::string> nextLine() override {
        std::string line;
        if (!std::getline(in_, line)) return std::nullopt;
        return line;
    }

private:
    std::istream& in_;
};

}  // namespace kremnedol::sim
