/*
 * Holds the console as a list of lines. addLine closes any open mark line, and appendMark extends
 * the open mark line or starts a new one.
 */
#include "mission_console.h"

namespace kremnedol {

void MissionConsole::clear() {
    lines_.clear();
    lineOpen_ = false;
}

void MissionConsole::addLine(std::string line) {
    lines_.push_back(std::move(line));
    lineOpen_ = false;
}

void MissionConsole::appendMark(const std::string& mark) {
    if (lineOpen_) {
        lines_.back() += mark;
    } else {
        lines_.push_back(mark);
        lineOpen_ = true;
    }
}

}  // namespace kremnedol
