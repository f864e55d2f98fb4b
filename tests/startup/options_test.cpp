/*
 * Checks the startup options: how readOptionsAtStart reads load.opt, or writes a default one when
 * it is missing, and how the options window edits, applies and saves them. Tests write load.opt in
 * a temporary folder, read it or open the window, then compare the Options fields and the exact
 * bytes of the file. LevelsSound records the last volumes sent to the sound port, so a test can
 * tell whether anything was applied.
 */
#include <gtest/gtest.h>

#include "options_file.h"
#include "options_window_model.h"
#include "text/line_file.h"
#include "window_fixture.h"

namespace kremnedol {
namespace {

using testing::fileBytes;
using testing::RecordingNotices;
using testing::StartupFixture;
using testing::TempDir;
using testing::WindowsNavigator;

// The exact bytes for a new file: CRLF line ends, spaces around '=' except on the Music line, both
// volumes at 100 and mute off.
constexpr const char* kDefaultFile =
    "Autoload = no\r\nMusic=yes\r\nIntro = no\r\nMusicVolume = 100\r\nSoundVolume = 100\r\n"
    "Mute = no\r\n";

// The loudness the game last asked for.
struct LevelsSound : SilentSound {
    void setVolumes(int musicPercent, int effectsPercent) override {
        heard = {musicPercent, effectsPercent};
    }
    // {-1, -1} means setVolumes was never called, since no test sends that pair.
    std::pair<int, int> heard{-1, -1};
};

// Each line is checked at its own position and must match exactly: key case, spaces around '=' and
// trailing spaces all count. So 'music=no' or 'Music = no' leave music at its default yes, and a
// malformed Autoload line leaves autoload off. With a file present, musicOn equals the Music line
// even though the folder holds no music.mid.
TEST(OptionsFile, ReadsEachLineAsWrittenAndAnythingElseAsTheDefault) {
    struct Case {
        std::vector<std::string> lines;
        bool autoload;
        bool music;
    };
    const Case cases[] = {
        {{"Autoload = yes", "Music=yes", "Intro = no"}, true, true},
        {{"Autoload = no", "Music=no", "Intro = no"}, false, false},
        {{"Autoload = yes", "Music=no", "Intro = yes"}, true, false},
        {{"Autoload = no"}, false, true},
        {{}, false, true},
        {{"Autoload = yes", "music=no"}, true, true},
        {{"Autoload = yes", "Music = no"}, true, true},
        {{"Autoload = yes", ""}, true, true},
        {{"autoload = yes", "Music=no"}, false, false},
        {{"Autoload = yes ", "Music=no"}, false, false},
        {{"Autoload=yes", "Music=no"}, false, false},
    };
    for (const Case& c : cases) {
        TempDir folder;
        ASSERT_TRUE(writeLines(folder / "load.opt", c.lines));
        RecordingNotices notices;
        const Options options = readOptionsAtStart({folder.path(), folder.path()}, notices);
        const std::string label = ::testing::PrintToString(c.lines);
        EXPECT_EQ(options.autoloadOption, c.autoload) << label;
        EXPECT_EQ(options.musicOption, c.music) << label;
        EXPECT_EQ(options.musicOn, c.music) << label;
        EXPECT_TRUE(notices.shown.empty()) << label;
        EXPECT_EQ(options.levels, SoundLevels{}) << "an older file plays at full volume";
    }
}

// The three lines after the first three are read by position: 'MusicVolume = n', then 'SoundVolume
// = n', then 'Mute = yes'. A value outside 0..100, non-digits, an empty value or an overflow gives
// 100, and anything but 'Mute = yes' leaves mute off. In the last case the swapped volume lines
// both fall back to 100, while Mute in sixth place still counts.
TEST(OptionsFile, SoundLevelsFollowTheThreeLinesAndAnythingOddPlaysAtFullVolume) {
    struct Case {
        std::vector<std::string> more;
        SoundLevels levels;
    };
    const Case cases[] = {
        {{"MusicVolume = 40", "SoundVolume = 0", "Mute = yes"}, {40, 0, true}},
        {{"MusicVolume = 0", "SoundVolume = 100", "Mute = no"}, {0, 100, false}},
        {{"MusicVolume = 55"}, {55, 100, false}},
        {{"MusicVolume = 101", "SoundVolume = -1", "Mute = Yes"}, {100, 100, false}},
        {{"MusicVolume = 4x", "SoundVolume = ", "Mute = yes "}, {100, 100, false}},
        {{"MusicVolume=40", "SoundVolume = 99999999999", "mute = yes"}, {100, 100, false}},
        {{"SoundVolume = 30", "MusicVolume = 20", "Mute = yes"}, {100, 100, true}},
    };
    for (const Case& c : cases) {
        TempDir folder;
        std::vector<std::string> lines = {"Autoload = yes", "Music=no", "Intro = no"};
        lines.insert(lines.end(), c.more.begin(), c.more.end());
        ASSERT_TRUE(writeLines(folder / "load.opt", lines));
        RecordingNotices notices;
        const Options options = readOptionsAtStart({folder.path(), folder.path()}, notices);
        const std::string label = ::testing::PrintToString(c.more);
        EXPECT_TRUE(options.autoloadOption) << label;
        EXPECT_FALSE(options.musicOption) << label;
        EXPECT_EQ(options.levels.musicVolume, c.levels.musicVolume) << label;
        EXPECT_EQ(options.levels.soundVolume, c.levels.soundVolume) << label;
        EXPECT_EQ(options.levels.muted, c.levels.muted) << label;
    }
}

// Mute sends 0 for both channels in place of the volumes it was given; without mute the given 30
// and 70 go through as they are.
TEST(OptionsFile, MuteSilencesBothWhateverTheVolumes) {
    LevelsSound sound;
    applySoundLevels(sound, {.musicVolume = 30, .soundVolume = 70});
    EXPECT_EQ(sound.heard, std::pair(30, 70));
    applySoundLevels(sound, {.musicVolume = 30, .soundVolume = 70, .muted = true});
    EXPECT_EQ(sound.heard, std::pair(0, 0));
}

TEST(OptionsFile, MissingFileIsCreatedWithDefaultsAndMusicNeedsMusicMid) {
    struct Case {
        const char* musicFile;
        bool musicOn;
    };
    for (const Case& c : {Case{nullptr, false}, Case{"m.wav", false}, Case{"music.mid", true}}) {
        TempDir folder;
        if (c.musicFile) writeLines(folder / c.musicFile, {});
        RecordingNotices notices;
        const Options options = readOptionsAtStart({folder.path(), folder.path()}, notices);
        EXPECT_FALSE(options.autoloadOption);
        EXPECT_TRUE(options.musicOption);
        EXPECT_EQ(options.musicOn, c.musicOn) << (c.musicFile ? c.musicFile : "no music");
        EXPECT_EQ(fileBytes(folder / "load.opt"), kDefaultFile);
        EXPECT_TRUE(notices.shown.empty());

        // The next start reads the file it left behind and plays the music.
        EXPECT_TRUE(readOptionsAtStart({folder.path(), folder.path()}, notices).musicOn);
    }
}

// The first path of GamePaths points into a folder that does not exist, so the default file cannot
// be written. Exactly one notice names the full path, and the read still returns the defaults.
TEST(OptionsFile, AFolderThatCannotBeWrittenIsReportedAndTheGameGoesOn) {
    TempDir folder;
    const GamePaths paths{folder / "gone", folder.path()};
    RecordingNotices notices;
    const Options options = readOptionsAtStart(paths, notices);
    EXPECT_TRUE(options.musicOption);
    ASSERT_EQ(notices.shown.size(), 1u);
    EXPECT_EQ(notices.shown[0], "Не удалось записать файл " + (folder / "gone/load.opt").string());
}

// The model gets the fixture's options and writes back into them on OK. window is declared after
// options and levelsSound, so both exist when it is built. open copies the wanted options in
// before showing the window.
struct OptionsWindow : StartupFixture {
    OptionsWindow() { navigator.add(window); }
    void open(Options current) {
        options = current;
        navigator.show("Toptform", Modality::Modal);
    }

    Options options;
    LevelsSound levelsSound;
    OptionsWindowModel window{options, game.paths, game.notices, navigator, levelsSound};
};

// Clicks change the boxes only on screen: c1 once becomes ticked and c2 three times ends unticked,
// while options stay as they were. OK then stores autoload and music and rewrites the whole file,
// turning the old Intro = yes into Intro = no and adding the current levels. It also closes the
// window and leaves no .tmp file; musicOn of the running game is untouched.
TEST_F(OptionsWindow, ShowsTheOptionsAndOkWritesTheTicksAsTheyStand) {
    ASSERT_TRUE(writeLines(folder / "load.opt", {"Autoload = no", "Music=yes", "Intro = yes"}));
    open({.autoloadOption = false, .musicOption = true, .musicOn = true});
    EXPECT_EQ(window.control("StaticText1")->text, "Настройки");
    EXPECT_EQ(window.control("c1")->text, "Автозагрузка последнего сэйва");
    EXPECT_EQ(window.control("c2")->text, "Музон");
    EXPECT_FALSE(window.control("c1")->checked);
    EXPECT_TRUE(window.control("c2")->checked);

    window.click("c1");
    window.click("c2");
    window.click("c2");
    window.click("c2");
    EXPECT_TRUE(window.control("c1")->checked);
    EXPECT_FALSE(window.control("c2")->checked);
    EXPECT_FALSE(options.autoloadOption) << "nothing is stored before OK";

    EXPECT_EQ(window.control("SpeedButton2")->text, "OK");
    window.click("SpeedButton2");
    EXPECT_TRUE(options.autoloadOption);
    EXPECT_FALSE(options.musicOption);
    EXPECT_TRUE(options.musicOn) << "the music of this run is left alone";
    EXPECT_EQ(fileBytes(folder / "load.opt"),
              "Autoload = yes\r\nMusic=no\r\nIntro = no\r\nMusicVolume = 100\r\n"
              "SoundVolume = 100\r\nMute = no\r\n");
    EXPECT_FALSE(window.isShowing());
    EXPECT_FALSE(std::filesystem::exists(folder / "load.opt.tmp"));
}

// Slider moves and the mute box change only the labels before OK, and a position of 250 is held at
// 100. On OK the levels are stored and applied at once, giving 0 and 0 because mute is on. They
// are also written as the last three lines.
TEST_F(OptionsWindow, VolumesAndMuteWaitForOkThenSoundAtOnceAndAreWritten) {
    open({.musicOption = true, .levels = {.musicVolume = 80}});
    EXPECT_EQ(window.control("tbmusic")->position, 80);
    EXPECT_EQ(window.control("lbmusic")->text, "Громкость музона: 80%");
    EXPECT_EQ(window.control("lbsound")->text, "Громкость звуков: 100%");
    EXPECT_EQ(window.control("c3")->text, "Вырубить весь звук");
    EXPECT_FALSE(window.control("c3")->checked);

    window.select("tbmusic", 35);
    window.select("tbsound", 250);  // a slider never goes past its end; a script might
    window.click("c3");
    EXPECT_EQ(window.control("lbmusic")->text, "Громкость музона: 35%");
    EXPECT_EQ(window.control("tbsound")->position, 100);
    EXPECT_EQ(levelsSound.heard, std::pair(-1, -1)) << "nothing sounds different before OK";

    window.click("SpeedButton2");
    EXPECT_EQ(options.levels, (SoundLevels{.musicVolume = 35, .soundVolume = 100, .muted = true}));
    EXPECT_EQ(levelsSound.heard, std::pair(0, 0));
    EXPECT_EQ(fileBytes(folder / "load.opt"),
              "Autoload = no\r\nMusic=yes\r\nIntro = no\r\nMusicVolume = 35\r\n"
              "SoundVolume = 100\r\nMute = yes\r\n");

    // Read at the next start as written.
    EXPECT_EQ(readOptionsAtStart(game.paths, game.notices).levels, options.levels);
}

// SpeedButton3 is the not-now button, so the window is closed before the mute key is used. The key
// writes the file and applies the sound without any OK, keeping autoload, music and the volume of
// 20. Toggling back sends the stored 20 and 100, and the reopened window shows mute unticked.
TEST_F(OptionsWindow, TheMuteKeyFlipsAtOnceAndKeepsTheOtherOptions) {
    open({.autoloadOption = true, .musicOption = false, .levels = {.musicVolume = 20}});
    window.click("SpeedButton3");
    window.toggleMute();
    EXPECT_TRUE(window.muted());
    EXPECT_EQ(levelsSound.heard, std::pair(0, 0));
    EXPECT_EQ(fileBytes(folder / "load.opt"),
              "Autoload = yes\r\nMusic=no\r\nIntro = no\r\nMusicVolume = 20\r\n"
              "SoundVolume = 100\r\nMute = yes\r\n");
    window.toggleMute();
    EXPECT_FALSE(window.muted());
    EXPECT_EQ(levelsSound.heard, std::pair(20, 100)) << "back at the levels it had";
    navigator.show("Toptform", Modality::Modal);
    EXPECT_FALSE(window.control("c3")->checked);
}

// Not-now discards the ticks, the slider and the mute box. Nothing is written or sounded, the
// options stay the same, and even the unusual Intro line is kept byte for byte.
TEST_F(OptionsWindow, NotNowLeavesTheFileAndTheOptionsAlone) {
    const std::string before = "Autoload = no\r\nMusic=yes\r\nIntro = whatever\r\n";
    std::ofstream(folder / "load.opt", std::ios::binary) << before;
    open({.autoloadOption = false, .musicOption = true});
    window.click("c1");
    window.click("c2");
    window.select("tbsound", 10);
    window.click("c3");
    EXPECT_EQ(window.control("SpeedButton3")->text, "Не надо");
    window.click("SpeedButton3");
    EXPECT_FALSE(window.isShowing());
    EXPECT_FALSE(options.autoloadOption);
    EXPECT_TRUE(options.musicOption);
    EXPECT_EQ(fileBytes(folder / "load.opt"), before);
    EXPECT_EQ(options.levels, SoundLevels{});
    EXPECT_EQ(levelsSound.heard, std::pair(-1, -1));

    // Shown again, the boxes forget the choices that were not confirmed.
    open(options);
    EXPECT_FALSE(window.control("c1")->checked);
    EXPECT_TRUE(window.control("c2")->checked);
}

// With no load.opt and no music.mid, musicOn is false, yet the music box shows musicOption, which
// the defaults set to yes.
TEST_F(OptionsWindow, FirstRunWithoutMusicShowsMusicTickedThoughNothingPlays) {
    options = readOptionsAtStart(game.paths, game.notices);
    ASSERT_FALSE(options.musicOn);
    navigator.show("Toptform", Modality::Modal);
    EXPECT_FALSE(window.control("c1")->checked);
    EXPECT_TRUE(window.control("c2")->checked);
}

// When OK cannot write the file, one notice names the full path and the window stays open instead
// of closing as a successful OK does.
TEST(OptionsWindowFailure, AFileThatCannotBeWrittenIsNamedAndTheWindowStaysOpen) {
    TempDir folder;
    Options options;
    RecordingNotices notices;
    WindowsNavigator navigator;
    const GamePaths paths{folder / "gone", folder.path()};
    SilentSound sound;
    OptionsWindowModel window(options, paths, notices, navigator, sound);
    navigator.add(window);
    navigator.show("Toptform", Modality::Modal);
    window.click("c1");
    window.click("SpeedButton2");
    EXPECT_EQ(notices.shown, std::vector<std::string>{"Не удалось записать файл " +
                                                      (folder / "gone/load.opt").string()});
    EXPECT_TRUE(window.isShowing());
}

}  // namespace
}  // namespace kremnedol
