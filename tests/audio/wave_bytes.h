#pragma once

#include <cstdint>
#include <string>

namespace kremnedol::test {

// Little-endian bytes of `value`.
std::string littleEndian(std::uint32_t value, int bytes);
// A RIFF chunk; `declared` overrides the size written in its header. Odd bodies get their pad.
std::string chunk(const std::string& id, const std::string& body, std::int64_t declared = -1);
// The body of a fmt chunk; a block of -1 is the plain one, channels times the sample size.
std::string formatBody(int tag, int channels, int rate, int bits, int block = -1);
// "RIFF", its size and "WAVE" before `chunks`.
std::string riffWave(const std::string& chunks);

struct ConstantWave {
    int tag = 1;  // 1 integer PCM, 3 float
    int bits = 16;
    int channels = 2;
    int rate = 44100;
    double seconds = 1;
    double level = 0.5;  // of full scale, the same in every sample
};
// A whole WAV file whose samples all hold `level`: after any conversion it stays that loud.
std::string constantWave(const ConstantWave& wave);

}  // namespace kremnedol::test
