#pragma once

#include <cstdint>
#include <istream>
#include <optional>

namespace kremnedol {

// How the samples of a WAV file are stored. `Other` covers what only the mixer decodes
// (ADPCM, 24-bit, a-law and the like).
enum class WaveEncoding { Unsigned8, Signed16, Signed32, Float32, Other };

// Where the sound of a WAV file lies and what it is made of.
struct WaveLayout {
    WaveEncoding encoding = WaveEncoding::Other;
    int channels = 0;
    int rate = 0;
    int frameBytes = 0;  // one sample for every channel
    std::uint64_t dataOffset = 0;
    std::uint64_t dataBytes = 0;  // whole frames only, never past the end of the file
};

// Reads the RIFF header from `in`. Nothing when it is no WAVE holding sound: no fmt or data
// chunk, a channel count, rate or frame size beyond reason, or not one whole frame of data.
// A file cut short keeps the sound it still has.
std::optional<WaveLayout> readWaveLayout(std::istream& in);

// Whether the game's own light engine can stream this sound; the mixer plays the rest.
bool streamsLightly(const WaveLayout& layout);

}  // namespace kremnedol
