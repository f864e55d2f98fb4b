#pragma once

#include <algorithm>

namespace kremnedol {

// SDL and SDL2_mixer both count loudness from 0 to 128; the game counts in percent.
constexpr int kFullMixVolume = 128;

constexpr int mixVolume(int percent) {
    return (std::clamp(percent, 0, 100) * kFullMixVolume + 50) / 100;
}

}  // namespace kremnedol
