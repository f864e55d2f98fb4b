#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "disk_audio.h"
#include "midi_duration.h"
#include "sdl_sound.h"
#include "sound_file.h"

namespace kremnedol {
namespace {

using test::DiskAudio;
using namespace std::string_literals;

const std::filesystem::path kSounds = KREMNEDOL_SOUND_DIR;
constexpr int kAudible = 1000;  // about -30 dB of full scale
constexpr int kSilent = 16;

class SdlSoundTest : public ::testing::Test {
protected:
    // A file in the test's folder holding `text` instead of sound.
    std::filesystem::path garbage(const std::string& name, const std::string& text) {
        const std::filesystem::path file = disk_.folder() / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    DiskAudio disk_;
    SdlSound sound_;
};

TEST_F(SdlSoundTest, ShippedMusicPlays) {
    ASSERT_TRUE(sound_.setMusic(kSounds / "music.mid"));
    const std::uintmax_t before = disk_.renderedBytes();
    sound_.playMusic();
    EXPECT_TRUE(disk_.soundsAfter(before, kAudible));
}

// The build renders the tune through the synthesizer once, so that the game can stream it.
TEST_F(SdlSoundTest, RenderedTuneIsTheWholeTuneAndPlays) {
    const std::filesystem::path wave = std::filesystem::path(KREMNEDOL_GAME_DIR) / "m.wav";
    ASSERT_TRUE(holdsWave(wave));
    std::ifstream in(kSounds / "music.mid", std::ios::binary);
    const std::string tune{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    constexpr int kHeaderBytes = 44;
    const double seconds = static_cast<double>(std::filesystem::file_size(wave) - kHeaderBytes) /
                           DiskAudio::kBytesPerSecond;
    // The synthesizer lets the last notes ring out before it calls the tune over.
    EXPECT_GE(seconds, shortestMidiSeconds(tune));
    EXPECT_LE(seconds, shortestMidiSeconds(tune) + 5);

    ASSERT_TRUE(sound_.setMusic(wave));
    sound_.playMusic();
    EXPECT_TRUE(disk_.soundsAfter(0, kAudible));
}

TEST_F(SdlSoundTest, StoppedMusicFallsSilent) {
    ASSERT_TRUE(sound_.setMusic(kSounds / "music.mid"));
    sound_.playMusic();
    ASSERT_TRUE(disk_.soundsAfter(disk_.renderedBytes(), kAudible));
    sound_.stopMusic();
    // A buffer mixed before the stop may still be on its way to the file.
    const std::uintmax_t afterStop = disk_.renderedBytes() + DiskAudio::kBytesPerSecond / 10;
    const int loudest = disk_.loudestBetween(afterStop, DiskAudio::kBytesPerSecond / 2);
    EXPECT_GE(loudest, 0) << "the device stopped rendering";
    EXPECT_LE(loudest, kSilent);
    sound_.playMusic();
    EXPECT_TRUE(disk_.soundsAfter(disk_.renderedBytes(), kAudible));
}

TEST_F(SdlSoundTest, WaveMusicLoops) {
    ASSERT_TRUE(sound_.setMusic(kSounds / "shot.wav"));
    sound_.playMusic();
    ASSERT_TRUE(disk_.soundsAfter(0, kAudible));
    // The shot lasts half a second; a second later it must be heard again.
    EXPECT_TRUE(disk_.soundsAfter(disk_.renderedBytes() + DiskAudio::kBytesPerSecond, kAudible));
}

// Music the synthesizer would loop without end, locking the mixer, must be turned away too
// (and must not be played here, or the test would never end).
TEST_F(SdlSoundTest, UnplayableMusicIsSkippedAndTheOldMusicStays) {
    ASSERT_TRUE(sound_.setMusic(kSounds / "music.mid"));
    std::ifstream in(kSounds / "music.mid", std::ios::binary);
    const std::string tune{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string header = tune.substr(0, 14);
    for (const std::filesystem::path& file :
         {kSounds / "no-such-music.mid", disk_.folder(), garbage("noise.mid", "not a tune at all"),
          garbage("noise.wav", "RIFF....WAVEjunk"), garbage("empty.mid", ""),
          garbage("cut.mid", tune.substr(0, tune.size() / 2)),
          garbage("no-time.mid", header + "MTrk\x00\x00\x00\x04\x00\xFF\x2F\x00"s),
          garbage("rushed.mid",
                  header + "MTrk\x00\x00\x00\x0B\x00\xFF\x51\x03\x00\x00\x01\x60\xFF\x2F\x00"s)}) {
        ASSERT_FALSE(sound_.setMusic(file)) << file;
    }
    const std::uintmax_t before = disk_.renderedBytes();
    sound_.playMusic();
    EXPECT_TRUE(disk_.soundsAfter(before, kAudible));
}

class SdlSoundEffectTest : public SdlSoundTest,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(SdlSoundEffectTest, ShippedEffectPlays) {
    sound_.playEffect(kSounds / GetParam());
    EXPECT_TRUE(disk_.soundsAfter(0, kAudible));
}

TEST_P(SdlSoundEffectTest, EffectPlaysAgainFromWhatWasKept) {
    const std::filesystem::path copy = garbage("copy.wav", "");
    std::filesystem::copy_file(kSounds / GetParam(), copy,
                               std::filesystem::copy_options::overwrite_existing);
    sound_.playEffect(copy);
    ASSERT_TRUE(disk_.soundsAfter(0, kAudible));
    std::filesystem::remove(copy);
    const std::uintmax_t later = disk_.renderedBytes();
    sound_.playEffect(copy);
    EXPECT_TRUE(disk_.soundsAfter(later, kAudible));
}

INSTANTIATE_TEST_SUITE_P(Shipped, SdlSoundEffectTest, ::testing::Values("click.wav", "shot.wav"));

TEST_F(SdlSoundTest, UnplayableEffectsAreSkipped) {
    const std::uintmax_t before = disk_.renderedBytes();
    sound_.playEffect(kSounds / "no-such-sound.wav");
    sound_.playEffect(garbage("broken.wav", "RIFF....WAVEjunk"));
    sound_.playEffect(kSounds / "music.mid");  // the mixer could make an effect of it, slowly
    const std::uintmax_t length = disk_.renderedBytes() - before + DiskAudio::kBytesPerSecond / 2;
    const int loudest = disk_.loudestBetween(before, length);
    EXPECT_GE(loudest, 0) << "the device stopped rendering";
    EXPECT_LE(loudest, kSilent);
}

TEST(SdlSoundWithoutDevice, EveryCallQuietlyDoesNothing) {
    test::useMissingAudioDriver();
    ::testing::internal::CaptureStderr();
    {
        SdlSound sound;
        EXPECT_FALSE(sound.setMusic(kSounds / "music.mid"));
        sound.playMusic();
        sound.playEffect(kSounds / "click.wav");
        sound.stopMusic();
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace kremnedol
