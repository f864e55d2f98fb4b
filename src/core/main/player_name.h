#pragma once

#include <string>

namespace kremnedol {

inline constexpr const char* kGameTitle = "Кремнедол!";
inline constexpr const char* kNamedCaptionPrefix = "Кремнедол! Играет компутерщик - ";

// The nickname the game teases, in the four spellings it recognises.
bool isTeasedNickname(const std::string& name);
// The nickname of the game's maker.
bool isMakerNickname(const std::string& name);

}  // namespace kremnedol
