/*
 * Checks that holdsWave, holdsMidi and loopsSafely judge a sound file by its bytes and not by its
 * extension. The fixture writes byte strings into a temporary folder named after the process and
 * removes that folder when each test ends. tune_ holds the bundled music.mid, so a test can copy
 * it under a misleading name or cut it short.
 */
#include "sound_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace kremnedol {
namespace {

using namespace std::string_literals;

// The sound folder comes from the build through the KREMNEDOL_SOUND_DIR macro.
const std::filesystem::path kSounds = KREMNEDOL_SOUND_DIR;

// Reads the whole file as raw bytes, with no newline translation.
std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SoundFileTest : public ::testing::Test {
protected:
    ~SoundFileTest() override { std::filesystem::remove_all(folder_); }

    // Creates the folder on first use and writes the content in binary. A name like "music.wav"
    // over MIDI bytes shows that the extension plays no part.
    std::filesystem::path file(const std::string& name, const std::string& content) {
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ / name, std::ios::binary) << content;
        return folder_ / name;
    }

    const std::string tune_ = contentOf(kSounds / "music.mid");

private:
    // The process id in the name keeps test processes that run at once from sharing or deleting
    // each other's files.
    std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                    ("kremnedol-sound-file-" + std::to_string(getpid()));
};

TEST_F(SoundFileTest, WaveIsToldByContent) {
    EXPECT_TRUE(holdsWave(kSounds / "click.wav"));
    // The "s" suffix builds std::string with its full length, so the embedded zero bytes of the
    // size field are kept.
    EXPECT_TRUE(holdsWave(file("sound.dat", "RIFF\x04\x00\x00\x00WAVE"s)));
    EXPECT_FALSE(holdsWave(file("music.wav", tune_)));
    // A RIFF file whose form type is RMID is not a wave, and a form type cut to three letters is
    // not one either.
    EXPECT_FALSE(holdsWave(file("wrapped.wav", "RIFF\x04\x00\x00\x00RMID"s)));
    EXPECT_FALSE(holdsWave(file("short.wav", "RIFF\x04\x00\x00\x00WAV"s)));
    EXPECT_FALSE(holdsWave(file("empty.wav", "")));
    EXPECT_FALSE(holdsWave(kSounds / "no-such-sound.wav"));
}

TEST_F(SoundFileTest, MidiIsToldByContent) {
    EXPECT_TRUE(holdsMidi(file("music.wav", tune_)));
    // RIFF with the RMID form type counts as MIDI even under a .dat name.
    EXPECT_TRUE(holdsMidi(file("wrapped.dat", "RIFF\x04\x00\x00\x00RMID"s)));
    EXPECT_FALSE(holdsMidi(kSounds / "click.wav"));
    EXPECT_FALSE(holdsMidi(file("tune.mid", "not a tune at all")));
    EXPECT_FALSE(holdsMidi(kSounds / "no-such-music.mid"));
}

TEST_F(SoundFileTest, OnlyMidiThatLastsLoopsSafely) {
    EXPECT_TRUE(loopsSafely(kSounds / "music.mid"));
    EXPECT_TRUE(loopsSafely(file("tune.wav", tune_)));
    EXPECT_TRUE(loopsSafely(kSounds / "shot.wav"));
    EXPECT_TRUE(loopsSafely(file("noise.mid", "not a tune at all")));
    // Dropping only the last byte of the tune is enough to make it unsafe to loop.
    EXPECT_FALSE(loopsSafely(file("cut.mid", tune_.substr(0, tune_.size() - 1))));
    EXPECT_FALSE(loopsSafely(
        file("no-time.mid", tune_.substr(0, 14) + "MTrk\x00\x00\x00\x04\x00\xFF\x2F\x00"s)));
    // Written little-endian, this is 65536, used as both the RIFF size and the data chunk size,
    // whatever the tune's real length.
    const std::string riffSize = "\x00\x00\x01\x00"s;
    EXPECT_FALSE(
        loopsSafely(file("wrapped.rmi", "RIFF" + riffSize + "RMIDdata" + riffSize + tune_)));
}

}  // namespace
}  // namespace kremnedol
