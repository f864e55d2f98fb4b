#pragma once

#include <string>
#include <vector>

namespace kremnedol {

inline constexpr int kBbsJokes = 12;

// The lines of joke `number` (1..12) of the BBS messages area.
const std::vector<std::string>& bbsJoke(int number);

// The status the BBS gives for all the software uploaded so far (in tens of kilobytes).
std::string bbsStatusLine(int score);

}  // namespace kremnedol
