/*
 * Feeds readWaveLayout synthetic WAV bytes built with the wave_bytes helpers. For files it
 * accepts, the tests check the encoding, channel count, rate, where the sample data starts and how
 * many bytes of it can be used. Broken or empty files must yield no layout, and a fuzz loop checks
 * that any accepted layout stays inside the bytes it was read from.
 */
#include "wave_layout.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "wave_bytes.h"

namespace kremnedol {
namespace {

using test::chunk;
using test::formatBody;
using test::littleEndian;
using test::riffWave;

// Wraps the bytes in a string stream, since readWaveLayout reads from a stream.
std::optional<WaveLayout> layoutOf(const std::string& bytes) {
    std::istringstream in(bytes);
    return readWaveLayout(in);
}

// A 16-byte body plus an 8-byte header makes 24 bytes. After the 12-byte RIFF header and the data
// chunk's own 8 bytes, sound starts at 12 + 24 + 8 = 44.
const std::string kFormat16 = chunk("fmt ", formatBody(1, 2, 44100, 16));
const std::string kData = chunk("data", std::string(400, '\x10'));

// A 16-byte base, then a 22-byte extension: valid bits, a channel mask of 3, the sub-format's
// first two bytes and 14 filler bytes for the rest of its GUID. The body is 40 bytes, so data
// starts at 12 + 48 + 8 = 68.
std::string extensibleFormat(int subFormat, int bits) {
    return formatBody(0xFFFE, 2, 48000, bits) + littleEndian(22, 2) + littleEndian(bits, 2) +
           littleEndian(3, 4) + littleEndian(subFormat, 2) + std::string(14, '\x01');
}

struct Readable {
    const char* name;
    std::string bytes;
    WaveEncoding encoding;
    int channels;
    int rate;
    std::uint64_t dataOffset;
    std::uint64_t dataBytes;
};

TEST(WaveLayout, ReadsWhereTheSoundIsAndWhatItIsMadeOf) {
    // 24-bit stereo has 6-byte frames, and 400 / 6 = 66 whole frames gives 396 bytes. ADPCM's
    // 18-byte fmt body gives 12 + 26 + 8 = 46. The 5-byte LIST pads to 6, so 12 + 14 + 24 + 8 =
    // 58. Data first gives 12 + 8 = 20. Declared sizes past the end shrink to the bytes present,
    // and 10 bytes of 4-byte frames give 8.
    const Readable cases[] = {
        {"plain 16-bit", riffWave(kFormat16 + kData), WaveEncoding::Signed16, 2, 44100, 44, 400},
        {"8-bit mono", riffWave(chunk("fmt ", formatBody(1, 1, 8000, 8)) + chunk("data", "abc")),
         WaveEncoding::Unsigned8, 1, 8000, 44, 3},
        {"32-bit integer", riffWave(chunk("fmt ", formatBody(1, 1, 22050, 32)) + kData),
         WaveEncoding::Signed32, 1, 22050, 44, 400},
        {"float", riffWave(chunk("fmt ", formatBody(3, 2, 48000, 32)) + kData),
         WaveEncoding::Float32, 2, 48000, 44, 400},
        {"extensible PCM", riffWave(chunk("fmt ", extensibleFormat(1, 16)) + kData),
         WaveEncoding::Signed16, 2, 48000, 68, 400},
        {"extensible float", riffWave(chunk("fmt ", extensibleFormat(3, 32)) + kData),
         WaveEncoding::Float32, 2, 48000, 68, 400},
        {"24-bit goes to the mixer", riffWave(chunk("fmt ", formatBody(1, 2, 44100, 24)) + kData),
         WaveEncoding::Other, 2, 44100, 44, 396},
        {"ADPCM goes to the mixer",
         riffWave(chunk("fmt ", formatBody(2, 1, 22050, 4, 256) + littleEndian(0, 2)) +
                  chunk("data", std::string(512, '\x11'))),
         WaveEncoding::Other, 1, 22050, 46, 512},
        {"odd chunk padded before fmt", riffWave(chunk("LIST", "abcde") + kFormat16 + kData),
         WaveEncoding::Signed16, 2, 44100, 58, 400},
        {"data before fmt", riffWave(kData + kFormat16), WaveEncoding::Signed16, 2, 44100, 20, 400},
        {"chunks after data", riffWave(kFormat16 + kData + chunk("LIST", "tail")),
         WaveEncoding::Signed16, 2, 44100, 44, 400},
        {"data cut short", riffWave(kFormat16 + chunk("data", std::string(100, 'x'), 4000)),
         WaveEncoding::Signed16, 2, 44100, 44, 100},
        {"absurd data size", riffWave(kFormat16 + chunk("data", std::string(8, 'x'), 0xFFFFFFFF)),
         WaveEncoding::Signed16, 2, 44100, 44, 8},
        {"partial frame dropped", riffWave(kFormat16 + chunk("data", std::string(10, 'x'))),
         WaveEncoding::Signed16, 2, 44100, 44, 8},
    };
    for (const Readable& wave : cases) {
        const std::optional<WaveLayout> layout = layoutOf(wave.bytes);
        ASSERT_TRUE(layout) << wave.name;
        EXPECT_EQ(layout->encoding, wave.encoding) << wave.name;
        EXPECT_EQ(layout->channels, wave.channels) << wave.name;
        EXPECT_EQ(layout->rate, wave.rate) << wave.name;
        EXPECT_EQ(layout->dataOffset, wave.dataOffset) << wave.name;
        EXPECT_EQ(layout->dataBytes, wave.dataBytes) << wave.name;
    }
}

TEST(WaveLayout, TurnsAwayWhatHoldsNoSound) {
    // Among these, "no block" declares a block of 0, "block against the samples" declares 6 where
    // stereo 16-bit needs 4, and "fmt past the end" declares 4000 bytes that are not there.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"not RIFF", "RIFX" + riffWave(kFormat16 + kData).substr(4)},
        {"not WAVE", "RIFF" + littleEndian(4, 4) + "AVI " + kFormat16 + kData},
        {"header only", riffWave("")},
        {"no fmt", riffWave(kData)},
        {"no data", riffWave(kFormat16)},
        {"fmt too short",
         riffWave(chunk("fmt ", formatBody(1, 2, 44100, 16).substr(0, 12)) + kData)},
        {"fmt past the end", riffWave(chunk("fmt ", formatBody(1, 2, 44100, 16), 4000))},
        {"cut inside fmt", riffWave(kFormat16 + kData).substr(0, 30)},
        {"cut inside a chunk header", riffWave(kFormat16).substr(0, 40) + "da"},
        {"no channels", riffWave(chunk("fmt ", formatBody(1, 0, 44100, 16, 4)) + kData)},
        {"too many channels", riffWave(chunk("fmt ", formatBody(1, 9, 44100, 16)) + kData)},
        {"no rate", riffWave(chunk("fmt ", formatBody(1, 2, 0, 16)) + kData)},
        {"absurd rate", riffWave(chunk("fmt ", formatBody(1, 2, 100000000, 16)) + kData)},
        {"no block", riffWave(chunk("fmt ", formatBody(2, 1, 22050, 4, 0)) + kData)},
        {"block against the samples",
         riffWave(chunk("fmt ", formatBody(1, 2, 44100, 16, 6)) + kData)},
        {"empty data", riffWave(kFormat16 + chunk("data", ""))},
        {"less than a frame", riffWave(kFormat16 + chunk("data", "ab"))},
        {"chunk past the end hides data", riffWave(kFormat16 + chunk("JUNK", "x", 1000) + kData)},
    };
    for (const auto& [name, bytes] : cases) EXPECT_FALSE(layoutOf(bytes)) << name;
}

// Even with valid fmt and data chunks, 5000 empty chunks between them make the file rejected.
TEST(WaveLayout, ThousandsOfTinyChunksAreNoSoundFile) {
    std::string chunks = kFormat16;
    for (int i = 0; i < 5000; ++i) chunks += chunk("JUNK", "");
    EXPECT_FALSE(layoutOf(riffWave(chunks + kData)));
}

// Every cut and many damaged bytes: the reader must neither crash nor point past the file.
TEST(WaveLayout, DamagedHeadersNeverPointPastTheFile) {
    const std::string whole = riffWave(chunk("LIST", "abc") + kFormat16 + kData);
    // A fixed seed makes every run damage the same bytes, so a failure can be repeated.
    std::mt19937 random(7);
    // Covers every prefix length up to the whole file. Pass 0 keeps the prefix intact, and each
    // later pass overwrites one random byte with a random value.
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        for (int damage = 0; damage < 40; ++damage) {
            std::string bytes = whole.substr(0, length);
            if (!bytes.empty() && damage > 0)
                bytes[random() % bytes.size()] = static_cast<char>(random());
            if (const auto layout = layoutOf(bytes)) {
                // Any accepted layout must end within the bytes given, hold at least one byte and
                // hold whole frames only.
                ASSERT_LE(layout->dataOffset + layout->dataBytes, bytes.size()) << length;
                ASSERT_GT(layout->dataBytes, 0u);
                ASSERT_EQ(layout->dataBytes % static_cast<std::uint64_t>(layout->frameBytes), 0u);
            }
        }
    }
}

}  // namespace
}  // namespace kremnedol
