#pragma once

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "wave_layout.h"

namespace kremnedol {

struct FreeAudioStream {
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};
using AudioStreamPtr = std::unique_ptr<SDL_AudioStream, FreeAudioStream>;

// A WAV file read piece by piece as it plays, converted to the device's format, and started over
// whenever it ends: the music never sits whole in memory.
class WaveStream {
public:
    // Nothing when the file holds no sound this stream can convert.
    static std::unique_ptr<WaveStream> open(const std::filesystem::path& file,
                                            const SDL_AudioSpec& device);

    void startOver();
    // Fills `out` with up to `length` bytes of sound; less only when the file gives none.
    int read(Uint8* out, int length);

private:
    WaveStream(std::ifstream file, const WaveLayout& layout, AudioStreamPtr converter);
    void rewind();
    bool feed();
    std::size_t readWholeFrames();

    std::ifstream file_;
    WaveLayout layout_;
    AudioStreamPtr converter_;
    std::vector<char> piece_;
    std::uint64_t consumed_ = 0;
};

}  // namespace kremnedol
