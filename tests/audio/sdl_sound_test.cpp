#include "sdl_sound.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "disk_audio.h"
#include "midi_duration.h"
#include "sound_file.h"
#include "wave_bytes.h"

namespace kremnedol {
namespace {

using test::ConstantWave;
using test::DiskAudio;
using namespace std::string_literals;

const std::filesystem::path kSounds = KREMNEDOL_SOUND_DIR;
const std::filesystem::path kGame = KREMNEDOL_GAME_DIR;
const std::filesystem::path kRenderedTune = kGame / "m.wav";
constexpr int kAudible = 1000;  // about -30 dB of full scale
constexpr int kSilent = 16;
constexpr int kFullScale = 32767;

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether a library whose name holds `name` is loaded into this process.
bool loaded(const std::string& name) {
    return contentOf("/proc/self/maps").find(name) != std::string::npos;
}

class SdlSoundTest : public ::testing::Test {
protected:
    // A file in the test's folder holding `content`.
    std::filesystem::path file(const std::string& name, const std::string& content) {
        const std::filesystem::path path = disk_.folder() / name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }

    void expectSilenceAfter(std::uintmax_t from) {
        // A buffer mixed before may still be on its way to the file.
        const std::uintmax_t settled = from + DiskAudio::kBytesPerSecond / 10;
        const int loudest = disk_.loudestBetween(settled, DiskAudio::kBytesPerSecond / 2);
        EXPECT_GE(loudest, 0) << "the device stopped rendering";
        EXPECT_LE(loudest, kSilent);
    }

    DiskAudio disk_;
    SdlSound sound_{kGame};
};

// Each engine: the light one streams the rendered tune, the mixer synthesizes the MIDI.
class SdlSoundMusicTest : public SdlSoundTest,
                          public ::testing::WithParamInterface<std::filesystem::path> {};

TEST_P(SdlSoundMusicTest, MusicPlaysStopsAndPlaysAgain) {
    ASSERT_TRUE(sound_.setMusic(GetParam()));
    sound_.playMusic();
    ASSERT_TRUE(disk_.soundsAfter(0, kAudible));
    sound_.stopMusic();
    expectSilenceAfter(disk_.renderedBytes());
    sound_.playMusic();
    EXPECT_TRUE(disk_.soundsAfter(disk_.renderedBytes(), kAudible));
}

// SDL would otherwise take over Ctrl+C and the stop the system sends at logout, and the game
// would no longer end on them.
TEST_P(SdlSoundMusicTest, TheGameStillEndsOnInterruptAndTerminate) {
    ASSERT_TRUE(sound_.setMusic(GetParam()));
    sound_.playMusic();
    ASSERT_TRUE(disk_.soundsAfter(0, kAudible));
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction action {};
        ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << strsignal(signal);
    }
}

// Music the synthesizer would loop without end, locking the mixer, must be turned away too
// (and must not be played here, or the test would never end).
TEST_P(SdlSoundMusicTest, UnplayableMusicIsSkippedAndTheOldMusicStays) {
    ASSERT_TRUE(sound_.setMusic(GetParam()));
    const std::string tune = contentOf(kSounds / "music.mid");
    const std::string header = tune.substr(0, 14);
    const std::string plainFormat = test::chunk("fmt ", test::formatBody(1, 2, 44100, 16));
    for (const std::filesystem::path& unplayable :
         {kSounds / "no-such-music.mid", disk_.folder(), file("noise.mid", "not a tune at all"),
          file("noise.wav", "RIFF....WAVEjunk"), file("empty.mid", ""),
          file("no-data.wav", test::riffWave(plainFormat)),
          file("no-sound.wav", test::riffWave(plainFormat + test::chunk("data", ""))),
          file("cut.mid", tune.substr(0, tune.size() / 2)),
          file("no-time.mid", header + "MTrk\x00\x00\x00\x04\x00\xFF\x2F\x00"s),
          file("rushed.mid",
               header + "MTrk\x00\x00\x00\x0B\x00\xFF\x51\x03\x00\x00\x01\x60\xFF\x2F\x00"s)}) {
        ASSERT_FALSE(sound_.setMusic(unplayable)) << unplayable;
    }
    sound_.playMusic();
    EXPECT_TRUE(disk_.soundsAfter(0, kAudible));
}

INSTANTIATE_TEST_SUITE_P(BothEngines, SdlSoundMusicTest,
                         ::testing::Values(kRenderedTune, kSounds / "music.mid"),
                         [](const auto& info) {
                             return info.param.extension() == ".mid" ? "Mixer" : "LightEngine";
                         });

// The build renders the tune through the synthesizer once, so that the game can stream it.
TEST(RenderedTune, IsTheWholeTune) {
    ASSERT_TRUE(holdsWave(kRenderedTune));
    const std::string tune = contentOf(kSounds / "music.mid");
    constexpr int kHeaderBytes = 44;
    const double seconds =
        static_cast<double>(std::filesystem::file_size(kRenderedTune) - kHeaderBytes) /
        DiskAudio::kBytesPerSecond;
    // The synthesizer lets the last notes ring out before it calls the tune over.
    EXPECT_GE(seconds, shortestMidiSeconds(tune));
    EXPECT_LE(seconds, shortestMidiSeconds(tune) + 5);
}

TEST_F(SdlSoundTest, NothingIsLoadedOrOpenedBeforeTheFirstSound) {
    ASSERT_TRUE(sound_.setMusic(kRenderedTune));
    sound_.stopMusic();
    EXPECT_FALSE(loaded("libSDL2"));
    EXPECT_FALSE(std::filesystem::exists(disk_.folder() / "mixed.raw"));
    sound_.playEffect(kSounds / "click.wav");
    EXPECT_TRUE(disk_.soundsAfter(0, kAudible));
    EXPECT_TRUE(loaded("libSDL2-2.0"));
    EXPECT_FALSE(loaded("libSDL2_mixer"));
}

TEST_F(SdlSoundTest, MidiChosenAfterWaveMusicPlaysThroughTheMixer) {
    ASSERT_TRUE(sound_.setMusic(kRenderedTune));
    sound_.playMusic();
    ASSERT_TRUE(disk_.soundsAfter(0, kAudible));
    EXPECT_FALSE(loaded("libSDL2_mixer"));
    sound_.stopMusic();
    ASSERT_TRUE(sound_.setMusic(kSounds / "music.mid"));
    sound_.playMusic();
    // The mixer opens the device anew, and the device starts its file over.
    EXPECT_TRUE(disk_.soundsAfter(0, kAudible));
    EXPECT_TRUE(loaded("libSDL2_mixer"));
    // From now on the mixer plays the WAV too.
    sound_.stopMusic();
    ASSERT_TRUE(sound_.setMusic(kSounds / "shot.wav"));
    sound_.playMusic();
    EXPECT_TRUE(disk_.soundsAfter(disk_.renderedBytes(), kAudible));
}

// Both engines stream the rendered tune sample for sample as it was written.
TEST_F(SdlSoundTest, BothEnginesPlayTheRenderedTuneAsItIs) {
    constexpr std::uintmax_t kHeaderBytes = 44;
    const std::uintmax_t length = 3 * DiskAudio::kBytesPerSecond;
    const std::string tune = contentOf(kRenderedTune).substr(kHeaderBytes, length);
    ASSERT_TRUE(sound_.setMusic(kRenderedTune));
    sound_.playMusic();
    EXPECT_TRUE(disk_.soundFrom(0, length) == tune) << "light engine";

    sound_.stopMusic();
    ASSERT_TRUE(sound_.setMusic(kSounds / "music.mid"));
    sound_.playMusic();
    ASSERT_TRUE(disk_.soundsAfter(0, kAudible));
    sound_.stopMusic();
    ASSERT_TRUE(sound_.setMusic(kRenderedTune));
    const std::uintmax_t stopped = disk_.renderedBytes() + DiskAudio::kBytesPerSecond / 10;
    ASSERT_EQ(disk_.loudestBetween(stopped, DiskAudio::kBytesPerSecond / 10), 0);
    sound_.playMusic();
    EXPECT_TRUE(disk_.soundFrom(stopped, length) == tune) << "mixer";
}

TEST_F(SdlSoundTest, MidiIsSilentWithoutTheMixerModuleAndTheGameGoesOn) {
    const std::filesystem::path modules = disk_.folder() / "modules";
    std::filesystem::create_directories(modules);
    std::filesystem::copy_file(kGame / "libkremnedol_light_sound.so",
                               modules / "libkremnedol_light_sound.so");
    SdlSound sound(modules);
    ASSERT_TRUE(sound.setMusic(kSounds / "music.mid"));
    ::testing::internal::CaptureStderr();
    sound.playMusic();
    sound.playMusic();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("libkremnedol_mixer_sound.so"), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line, once: " << said;
    sound.playEffect(kSounds / "click.wav");
    EXPECT_TRUE(disk_.soundsAfter(0, kAudible));
}

struct Encoding {
    const char* name;
    ConstantWave wave;
};

class SdlSoundEncodingTest : public SdlSoundTest, public ::testing::WithParamInterface<Encoding> {};

// Quiet music at a quarter of full scale, whatever its encoding, rate and channels, comes out
// at that level: a sample read in a wrong format would come out at another one.
TEST_P(SdlSoundEncodingTest, WaveMusicStreamsAtItsOwnLevel) {
    ConstantWave wave = GetParam().wave;
    wave.level = 0.25;
    ASSERT_TRUE(sound_.setMusic(file("music.wav", test::constantWave(wave))));
    sound_.playMusic();
    ASSERT_TRUE(disk_.soundsAfter(0, kAudible));
    const std::uintmax_t later = disk_.renderedBytes() + DiskAudio::kBytesPerSecond / 10;
    const int loudest = disk_.loudestBetween(later, 3 * DiskAudio::kBytesPerSecond);
    EXPECT_NEAR(loudest, kFullScale / 4, kFullScale / 40);
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, SdlSoundEncodingTest,
    ::testing::Values(Encoding{"unsigned8mono", {.bits = 8, .channels = 1, .rate = 22050}},
                      Encoding{"signed16", {.bits = 16, .channels = 2, .rate = 44100}},
                      Encoding{"signed32mono", {.bits = 32, .channels = 1, .rate = 8000}},
                      Encoding{"float", {.tag = 3, .bits = 32, .channels = 2, .rate = 48000}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SdlSoundTest, WaveMusicLoopsEvenWhenCutShort) {
    const std::string whole = test::constantWave({.seconds = 0.2});
    const std::string cut =
        whole.substr(0, 40) + test::littleEndian(100000000, 4) + whole.substr(44);
    for (const std::filesystem::path& music : {kSounds / "shot.wav", file("cut.wav", cut)}) {
        sound_.stopMusic();
        ASSERT_TRUE(sound_.setMusic(music)) << music;
        sound_.playMusic();
        ASSERT_TRUE(disk_.soundsAfter(disk_.renderedBytes(), kAudible)) << music;
        // Both are over within half a second; a second later they must be heard again.
        const std::uintmax_t later = disk_.renderedBytes() + DiskAudio::kBytesPerSecond;
        EXPECT_TRUE(disk_.soundsAfter(later, kAudible)) << music;
    }
}

// What each engine makes of the volumes: the light one on its own, the mixer once MIDI has
// loaded it. Volumes set before any engine is loaded hold for the engine loaded later.
class SdlSoundVolumeTest : public SdlSoundTest, public ::testing::WithParamInterface<bool> {
protected:
    // The loudest sample of `what` played from now on, once it sounds.
    int loudestOf(const std::function<void()>& what) {
        const std::uintmax_t before = disk_.renderedBytes();
        what();
        const std::uintmax_t later = before + DiskAudio::kBytesPerSecond / 5;
        return disk_.loudestBetween(later, DiskAudio::kBytesPerSecond);
    }
};

TEST_P(SdlSoundVolumeTest, MusicAndEffectsPlayAtTheirOwnVolumes) {
    // A few times real time, so that the long effect still sounds at the end.
    setenv("SDL_DISKAUDIODELAY", "10", 1);
    sound_.setVolumes(50, 0);
    if (GetParam()) {
        ASSERT_TRUE(sound_.setMusic(kSounds / "music.mid"));
        sound_.playMusic();
        ASSERT_TRUE(disk_.soundsAfter(0, kAudible));
        sound_.stopMusic();
    }
    // Over before the volumes change: the volume is the engine's, for what plays already too.
    const std::filesystem::path click =
        file("click.wav", test::constantWave({.seconds = 0.5, .level = 0.5}));
    EXPECT_LE(loudestOf([&] { sound_.playEffect(click); }), kSilent) << "effects at 0";

    ASSERT_TRUE(sound_.setMusic(file("music.wav", test::constantWave({.level = 0.5}))));
    EXPECT_NEAR(loudestOf([&] { sound_.playMusic(); }), kFullScale / 4, kFullScale / 40);
    sound_.stopMusic();

    sound_.setVolumes(0, 100);
    const std::filesystem::path effect =
        file("effect.wav", test::constantWave({.seconds = 5, .level = 0.5}));
    EXPECT_NEAR(loudestOf([&] { sound_.playEffect(effect); }), kFullScale / 2, kFullScale / 40);
    sound_.playMusic();
    // The effect started before still sounds at full volume, so the music must add nothing.
    EXPECT_NEAR(loudestOf([] {}), kFullScale / 2, kFullScale / 40) << "music at 0";
}

INSTANTIATE_TEST_SUITE_P(BothEngines, SdlSoundVolumeTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Mixer" : "LightEngine"; });

struct Sum {
    const char* name;
    double musicLevel;  // 0: no music
    double effectLevel;
    int effects;
    int lowest;
    int highest;
};

class SdlSoundSumTest : public SdlSoundTest, public ::testing::WithParamInterface<Sum> {};

TEST_P(SdlSoundSumTest, EffectsAddUpOverTheMusicEightAtATimeAndClip) {
    // A few times real time, so that effects started one after another surely overlap.
    setenv("SDL_DISKAUDIODELAY", "10", 1);
    const Sum& sum = GetParam();
    if (sum.musicLevel > 0) {
        ASSERT_TRUE(
            sound_.setMusic(file("music.wav", test::constantWave({.level = sum.musicLevel}))));
        sound_.playMusic();
        ASSERT_TRUE(disk_.soundsAfter(0, kAudible));
    }
    const std::filesystem::path effect =
        file("effect.wav", test::constantWave({.seconds = 5, .level = sum.effectLevel}));
    const std::uintmax_t before = disk_.renderedBytes();
    for (int i = 0; i < sum.effects; ++i) sound_.playEffect(effect);
    const int loudest = disk_.loudestBetween(before, 2 * DiskAudio::kBytesPerSecond);
    EXPECT_GE(loudest, sum.lowest);
    EXPECT_LE(loudest, sum.highest);
}

INSTANTIATE_TEST_SUITE_P(Sums, SdlSoundSumTest,
                         ::testing::Values(Sum{"overMusic", 0.25, 0.5, 1, 24000, 25200},
                                           Sum{"ninthDropped", 0, 0.1, 9, 26000, 26500},
                                           Sum{"clipped", 0, 0.75, 2, kFullScale, kFullScale}),
                         [](const auto& info) { return std::string(info.param.name); });

class SdlSoundEffectTest : public SdlSoundTest,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(SdlSoundEffectTest, EffectPlaysAgainFromWhatWasKept) {
    const std::filesystem::path copy = file("copy.wav", "");
    std::filesystem::copy_file(kSounds / GetParam(), copy,
                               std::filesystem::copy_options::overwrite_existing);
    sound_.playEffect(copy);
    ASSERT_TRUE(disk_.soundsAfter(0, kAudible));
    std::filesystem::remove(copy);
    const std::uintmax_t later = disk_.renderedBytes();
    sound_.playEffect(copy);
    EXPECT_TRUE(disk_.soundsAfter(later, kAudible));
}

INSTANTIATE_TEST_SUITE_P(Shipped, SdlSoundEffectTest, ::testing::Values("click.wav", "shot.wav"),
                         [](const auto& info) {
                             return std::filesystem::path(info.param).stem().string();
                         });

TEST_F(SdlSoundTest, UnplayableEffectsAreSkipped) {
    sound_.playEffect(kSounds / "no-such-sound.wav");
    sound_.playEffect(file("broken.wav", "RIFF....WAVEjunk"));
    sound_.playEffect(kSounds / "music.mid");  // the mixer could make an effect of it, slowly
    expectSilenceAfter(0);
}

TEST(SdlSoundWithoutDevice, EveryCallQuietlyDoesNothing) {
    test::useMissingAudioDriver();
    ::testing::internal::CaptureStderr();
    {
        SdlSound sound(kGame);
        sound.setMusic(kRenderedTune);
        sound.playMusic();
        sound.playEffect(kSounds / "click.wav");
        sound.setMusic(kSounds / "music.mid");
        sound.playMusic();
        sound.stopMusic();
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace kremnedol
