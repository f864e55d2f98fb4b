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
    }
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
        EXPECT_EQ(fileBytes(folder / "load.opt"), "Autoload = no\r\nMusic=yes\r\nIntro = no\r\n");
        EXPECT_TRUE(notices.shown.empty());

        // The next start reads the file it left behind and plays the music.
        EXPECT_TRUE(readOptionsAtStart({folder.path(), folder.path()}, notices).musicOn);
    }
}

TEST(OptionsFile, AFolderThatCannotBeWrittenIsReportedAndTheGameGoesOn) {
    TempDir folder;
    const GamePaths paths{folder / "gone", folder.path()};
    RecordingNotices notices;
    const Options options = readOptionsAtStart(paths, notices);
    EXPECT_TRUE(options.musicOption);
    ASSERT_EQ(notices.shown.size(), 1u);
    EXPECT_EQ(notices.shown[0], "Не удалось записать файл " + (folder / "gone/load.opt").string());
}

struct OptionsWindow : StartupFixture {
    OptionsWindow() { navigator.add(window); }
    void open(Options current) {
        options = current;
        navigator.show("Toptform", Modality::Modal);
    }

    Options options;
    OptionsWindowModel window{options, game.paths, game.notices, navigator};
};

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
    EXPECT_EQ(fileBytes(folder / "load.opt"), "Autoload = yes\r\nMusic=no\r\nIntro = no\r\n");
    EXPECT_FALSE(window.isShowing());
    EXPECT_FALSE(std::filesystem::exists(folder / "load.opt.tmp"));
}

TEST_F(OptionsWindow, NotNowLeavesTheFileAndTheOptionsAlone) {
    const std::string before = "Autoload = no\r\nMusic=yes\r\nIntro = whatever\r\n";
    std::ofstream(folder / "load.opt", std::ios::binary) << before;
    open({.autoloadOption = false, .musicOption = true});
    window.click("c1");
    window.click("c2");
    EXPECT_EQ(window.control("SpeedButton3")->text, "Не надо");
    window.click("SpeedButton3");
    EXPECT_FALSE(window.isShowing());
    EXPECT_FALSE(options.autoloadOption);
    EXPECT_TRUE(options.musicOption);
    EXPECT_EQ(fileBytes(folder / "load.opt"), before);

    // Shown again, the boxes forget the choices that were not confirmed.
    open(options);
    EXPECT_FALSE(window.control("c1")->checked);
    EXPECT_TRUE(window.control("c2")->checked);
}

TEST_F(OptionsWindow, FirstRunWithoutMusicShowsMusicTickedThoughNothingPlays) {
    options = readOptionsAtStart(game.paths, game.notices);
    ASSERT_FALSE(options.musicOn);
    navigator.show("Toptform", Modality::Modal);
    EXPECT_FALSE(window.control("c1")->checked);
    EXPECT_TRUE(window.control("c2")->checked);
}

TEST(OptionsWindowFailure, AFileThatCannotBeWrittenIsNamedAndTheWindowStaysOpen) {
    TempDir folder;
    Options options;
    RecordingNotices notices;
    WindowsNavigator navigator;
    const GamePaths paths{folder / "gone", folder.path()};
    OptionsWindowModel window(options, paths, notices, navigator);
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
