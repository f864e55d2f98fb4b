/*
 * Builds WAV files byte by byte for the audio tests. littleEndian packs integers, chunk wraps a
 * body with its id, size and pad byte, formatBody lays out the fmt fields, and riffWave adds the
 * outer header. constantWave uses all of them to emit a file in which every sample carries one
 * level.
 */
#include "wave_bytes.h"

#include <cmath>
#include <cstring>

namespace kremnedol::test {

namespace {

// For a float tag the level's own float bits are written. For 8-bit the value is unsigned around
// 128, so level 0.5 gives 128 + lround(63.5) = 192. Wider samples scale to 2^(bits-1)-1, so 16-bit
// at 0.5 gives llround(16383.5) = 16384 in 2 bytes, and a negative level keeps its
// two's-complement low bytes.
std::string sample(const ConstantWave& wave) {
    if (wave.tag == 3) {
        const auto value = static_cast<float>(wave.level);
        std::uint32_t bits = 0;
        // memcpy copies the float's bit pattern into an integer without breaking strict aliasing.
        std::memcpy(&bits, &value, sizeof bits);
        return littleEndian(bits, 4);
    }
    if (wave.bits == 8)
        return littleEndian(static_cast<std::uint32_t>(128 + std::lround(wave.level * 127)), 1);
    const double full = std::ldexp(1.0, wave.bits - 1) - 1;
    return littleEndian(static_cast<std::uint32_t>(std::llround(wave.level * full)), wave.bits / 8);
}

}  // namespace

std::string littleEndian(std::uint32_t value, int bytes) {
    std::string out;
    // Byte i takes bits 8i to 8i+7. For example, 0x1234 over 2 bytes gives 0x34 then 0x12.
    for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

std::string chunk(const std::string& id, const std::string& body, std::int64_t declared) {
    // A negative declared size means the body's real size. The pad byte of an odd body is not
    // counted in the size.
    const auto size = static_cast<std::uint32_t>(declared < 0 ? body.size() : declared);
    return id + littleEndian(size, 4) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}

std::string formatBody(int tag, int channels, int rate, int bits, int block) {
    // By default a frame is channels × bits / 8, e.g. 2 × 16 / 8 = 4 bytes, and the byte rate is
    // rate × frame.
    const int frame = block < 0 ? channels * bits / 8 : block;
    return littleEndian(tag, 2) + littleEndian(channels, 2) + littleEndian(rate, 4) +
           littleEndian(rate * frame, 4) + littleEndian(frame, 2) + littleEndian(bits, 2);
}

std::string riffWave(const std::string& chunks) {
    // The RIFF size counts the 4 bytes of "WAVE" plus every chunk after it.
    return "RIFF" + littleEndian(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" +
           chunks;
}

std::string constantWave(const ConstantWave& wave) {
    // The frame count is truncated, e.g. 1 second at 44100 Hz gives 44100 frames.
    const auto frames = static_cast<std::size_t>(wave.seconds * wave.rate);
    std::string frame;
    for (int channel = 0; channel < wave.channels; ++channel) frame += sample(wave);
    std::string samples;
    samples.reserve(frames * frame.size());
    for (std::size_t i = 0; i < frames; ++i) samples += frame;
    return riffWave(chunk("fmt ", formatBody(wave.tag, wave.channels, wave.rate, wave.bits)) +
                    chunk("data", samples));
}

}  // namespace kremnedol::test
