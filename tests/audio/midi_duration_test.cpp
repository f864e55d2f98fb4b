/*
 * Checks shortestMidiSeconds on Standard MIDI Files built byte by byte: helpers write big-endian
 * numbers, chunks with their length, and a format-1 header over given tracks. Each parameterized
 * case pairs a file with the seconds expected, every malformed or timeless one expecting 0, and a
 * last test holds the game's own music.mid between one and one and a half minutes.
 */
#include "midi_duration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kremnedol {
namespace {

using namespace std::string_literals;

std::string bigEndian(std::uint32_t value, int bytes) {
    std::string out;
    // Writes the low `bytes` bytes of value, most significant first: bigEndian(96, 2) gives 0x00,
    // 0x60.
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>(value >> (8 * i));
    return out;
}

std::string chunk(const std::string& id, const std::string& body) {
    return id + bigEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

// A Standard MIDI File with the given division and track bodies.
std::string midiFile(std::uint16_t division, std::initializer_list<std::string> tracks) {
    std::string file =
        chunk("MThd", bigEndian(1, 2) + bigEndian(static_cast<std::uint32_t>(tracks.size()), 2) +
                          bigEndian(division, 2));
    for (const std::string& track : tracks) file += chunk("MTrk", track);
    return file;
}

const std::string kEnd = "\x00\xFF\x2F\x00"s;
const std::string kNoteOn = "\x00\x90\x3C\x64"s;
const std::string kQuarterLater = "\x60"s;  // a delta of 96 ticks
const std::string kNoteOffAQuarterLater = kQuarterLater + "\x80\x3C\x00"s;

// A tempo event, without the delta before it.
std::string tempo(std::uint32_t microsecondsPerQuarter) {
    return "\xFF\x51\x03"s + bigEndian(microsecondsPerQuarter, 3);
}

struct Case {
    const char* name;
    std::string file;
    double seconds;
};

// gtest shows the case by its name, not by its bytes, which change from build to build.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Among the cases expecting 0: in FewerTracksThanTheHeaderSays bytes 10 and 11, the header's track
// count, are overwritten with 2 while one track follows; ChunkLongerThanTheFile drops the last
// byte, leaving the track's stated length past the end; OverlongDelta's delta has five bytes with
// the high bit set on the first four, one more than a variable-length number may take.
class ShortestMidiSeconds : public ::testing::TestWithParam<Case> {};

TEST_P(ShortestMidiSeconds, Measures) {
    EXPECT_NEAR(shortestMidiSeconds(GetParam().file), GetParam().seconds, 1e-9);
}

// 96 ticks per quarter and one note held one quarter: at the Standard MIDI File default of 500000
// microseconds per quarter that is 0.5 seconds.
const std::string kOneBeat = midiFile(96, {kNoteOn + kNoteOffAQuarterLater + kEnd});

// In FastestTempoCounts the fastest tempo seen, 250000 microseconds per quarter, is applied to all
// 192 ticks, giving 0.5 seconds rather than the 1.25 the tempo change would take in play.
// LongestTrackCounts has 192 ticks in its first track against 96 in its second, so 1.0. The SMPTE
// division makes 25 frames of 40 ticks, 1000 ticks a second, so 250 ticks last 0.25 seconds.
INSTANTIATE_TEST_SUITE_P(
    Files, ShortestMidiSeconds,
    ::testing::Values(
        Case{"OneBeatAtTheDefaultTempo", kOneBeat, 0.5},
        Case{"RunningStatus", midiFile(96, {kNoteOn + kQuarterLater + "\x3C\x00"s + kEnd}), 0.5},
        Case{"LongestTrackCounts",
             midiFile(96, {kNoteOn + kNoteOffAQuarterLater + kQuarterLater + "\xFF\x2F\x00"s,
                           kNoteOn + kNoteOffAQuarterLater + kEnd}),
             1.0},
        Case{"FastestTempoCounts",
             midiFile(96, {"\x00"s + tempo(250'000) + kQuarterLater + tempo(1'000'000) +
                           kQuarterLater + "\xFF\x2F\x00"s}),
             0.5},
        Case{"OtherChunksAreSkipped",
             chunk("MThd", bigEndian(0, 2) + bigEndian(1, 2) + bigEndian(96, 2)) +
                 chunk("XFIH", "anything") + chunk("MTrk", kQuarterLater + "\xFF\x2F\x00"s),
             0.5},
        Case{"SmpteTiming", midiFile(0xE728, {"\x81\x7A\xFF\x2F\x00"s}), 0.25},  // 250 ticks, 25x40
        Case{"SysExAndMeta",
             midiFile(96, {"\x00\xF0\x02\x7E\xF7"s + "\x00\xFF\x03\x04name"s + kQuarterLater +
                           "\xFF\x2F\x00"s}),
             0.5},
        Case{"NoTimeAtAll", midiFile(96, {kNoteOn + kEnd}), 0},
        Case{"ZeroTempo", midiFile(96, {"\x00"s + tempo(0) + kQuarterLater + "\xFF\x2F\x00"s}), 0},
        Case{"NoTracks", midiFile(96, {}), 0},
        Case{"FewerTracksThanTheHeaderSays",
             kOneBeat.substr(0, 10) + bigEndian(2, 2) + kOneBeat.substr(12), 0},
        Case{"TrackWithoutEnd", midiFile(96, {kNoteOn + kNoteOffAQuarterLater}), 0},
        Case{"ChunkLongerThanTheFile", kOneBeat.substr(0, kOneBeat.size() - 1), 0},
        Case{"DataByteWithoutStatus", midiFile(96, {kQuarterLater + "\x3C\x64"s + kEnd}), 0},
        Case{"RunningStatusAfterMeta",
             midiFile(96, {kNoteOn + "\x00\xFF\x01\x00"s + kQuarterLater + "\x3C\x00"s + kEnd}), 0},
        Case{"SystemCommonMessage", midiFile(96, {kQuarterLater + "\xF2\x00\x00"s + kEnd}), 0},
        Case{"OverlongDelta", midiFile(96, {"\x81\x81\x81\x81\x01\xFF\x2F\x00"s}), 0},
        Case{"ZeroDivision", midiFile(0, {kNoteOn + kNoteOffAQuarterLater + kEnd}), 0},
        Case{"ShortHeader", "MThd\x00\x00\x00\x02\x00\x01"s, 0},
        Case{"WrappedInRiff", "RIFF\x00\x00\x00\x00RMIDdata\x00\x00\x00\x00"s + kOneBeat, 0},
        Case{"Empty", "", 0}, Case{"NotMidi", "not a tune at all", 0}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

// Long enough not to tire the ear with its repeats, short enough to load at once.
TEST(ShortestMidiSecondsOfTheGame, MusicLastsOneToOneAndAHalfMinutes) {
    // A missing file reads as empty, which measures 0, as the Empty case shows, and fails the
    // lower bound.
    std::ifstream in(std::filesystem::path(KREMNEDOL_SOUND_DIR) / "music.mid", std::ios::binary);
    const std::string file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_GE(shortestMidiSeconds(file), 60);
    EXPECT_LE(shortestMidiSeconds(file), 90);
}

}  // namespace
}  // namespace kremnedol
