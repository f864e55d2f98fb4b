/*
 * Exact, case-sensitive string checks for two nicknames; the teased one matches only the four
 * listed spellings.
 */
#include "main/player_name.h"

#include <algorithm>
#include <array>

namespace kremnedol {

bool isTeasedNickname(const std::string& name) {
    static const std::array<std::string, 4> kForms = {"Lamerok", "lamerok", "LAMEROK", "Lamerak"};
    return std::find(kForms.begin(), kForms.end(), name) != kForms.end();
}

bool isMakerNickname(const std::string& name) {
    return name == "Kremen";
}

}  // namespace kremnedol
