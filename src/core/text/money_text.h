#pragma once

#include <string>

namespace kremnedol {

// "$" followed by the amount, as the game shows money. Built by appending: GCC 12 warns falsely
// (-Wrestrict) where a literal is put in front of a temporary string.
inline std::string dollars(long long amount) {
    std::string text = "$";
    text += std::to_string(amount);
    return text;
}

}  // namespace kremnedol
