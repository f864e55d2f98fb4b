#pragma once

#include <string>
#include <vector>

namespace kremnedol {

// The missions window's console: whole lines, and marks that gather on a line of their own
// below the last message, as text appended to the end of a terminal does.
class MissionConsole {
public:
    void clear();
    void addLine(std::string line);
    void appendMark(const std::string& mark);
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
    bool lineOpen_ = false;  // the last line was made by marks and takes more
};

}  // namespace kremnedol
