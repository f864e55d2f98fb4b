/*
 * Tests the start of a new game in the main window model: the first computer's panel texts, the
 * start date and clock, and the name prompt with blank, cancelled, line-broken and known names. It
 * also covers the music and click sound found in the program folder, and the close confirmation.
 * The tests script GameFixture's notices: inputs answer prompts in order, answers answer yes/no
 * questions, and shown records every notice text.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "game_fixture.h"

namespace kremnedol {
namespace {

using testing::GameFixture;

TEST(NewGame, StartsWithTheFirstComputerAndShowsItsPanels) {
    GameFixture f;
    // Control names paired with the texts a fresh game shows; TForm1's text is the window caption.
    const std::pair<const char*, const char*> panels[] = {{"pro", "386DX-44"},
                                                          {"ram", "4 Mb"},
                                                          {"cd", "N/A"},
                                                          {"modem", "N/A"},
                                                          {"hdd", "20 Mb"},
                                                          {"multi", "N/A"},
                                                          {"os", "Dos 5.0"},
                                                          {"anti", "N/A"},
                                                          {"softl", "0 Mb"},
                                                          {"prog", "N/A"},
                                                          {"lbjobname", "Безработный"},
                                                          {"lbmpd", "$0 в неделю"},
                                                          {"lbstatus", "Ламер"},
                                                          {"lbpoints", "Опыт: 0"},
                                                          {"lbmoney", "$200"},
                                                          {"lbtime", "0:00"},
                                                          {"Label1", "Понедельник"},
                                                          {"lbdate", "01.01.1999"},
                                                          {"TForm1", "Кремнедол!"}};
    for (const auto& [name, text] : panels) EXPECT_EQ(f.main->control(name)->text, text) << name;
    EXPECT_EQ(f.main->control("eda")->position, 100);
    EXPECT_EQ(f.main->control("ustal")->position, 100);
    EXPECT_EQ(f.state.ownedOsTitles, std::vector<std::string>{"Dos 5.0"});
    // The first raise falls due one week after the first game day.
    EXPECT_EQ(f.state.nextRaiseDate, kFirstGameDay + 7);
    EXPECT_TRUE(f.main->clock().isRunning());
    // The clock starts running at once, ticking every 1000 ms.
    EXPECT_EQ(f.main->clock().interval(), 1000);
}

// Closing and showing the window again must not rerun the new-game setup: chairsLevel keeps its
// change and the OS list gains no second entry.
TEST(NewGame, ShowingTheWindowAgainChangesNothing) {
    GameFixture f;
    f.state.chairsLevel = 2;
    f.main->close();
    f.main->show();
    EXPECT_EQ(f.state.chairsLevel, 2);
    EXPECT_EQ(f.state.ownedOsTitles.size(), 1u);
}

TEST(NewGame, NamePromptSetsTheCaption) {
    struct Case {
        std::optional<std::string> typed;
        bool quitAnswer;
        std::string name;
        std::string caption;
    };
    // CR, LF and tab are removed but spaces are kept, so " Lamerok " gives a caption with two
    // spaces after the dash. A name that is empty, or empty once stripped, becomes "?", and so
    // does a cancelled prompt whose quit question is answered no.
    const Case cases[] = {
        {"Вася", false, "Вася", "Кремнедол! Играет компутерщик - Вася"},
        {" Lamerok ", false, " Lamerok ", "Кремнедол! Играет компутерщик -  Lamerok "},
        {"", false, "?", "Кремнедол! Играет компутерщик - ?"},
        // A pasted line break or tab would split a saved game's lines.
        {"Evil\r\nName", false, "EvilName", "Кремнедол! Играет компутерщик - EvilName"},
        {"\r\n\t", false, "?", "Кремнедол! Играет компутерщик - ?"},
        {std::nullopt, false, "?", "Кремнедол! Играет компутерщик - ?"},
    };
    for (const Case& c : cases) {
        GameFixture f;
        f.notices.inputs = {c.typed};
        f.notices.answers = {c.quitAnswer};
        f.main->askPlayerName();
        EXPECT_EQ(f.state.playerName, c.name);
        EXPECT_EQ(f.main->caption(), c.caption);
        // The prompt's own notice is the first one shown, before any greeting.
        EXPECT_EQ(f.notices.shown.front(), "Инфо о юзере: Да введи же своё имя, о играющий!");
        EXPECT_FALSE(f.game.quitReason());
    }
}

TEST(NewGame, CancellingTheNameAndConfirmingQuitEndsTheGame) {
    GameFixture f;
    f.notices.inputs = {std::nullopt};
    f.notices.answers = {true};
    f.main->askPlayerName();
    // The game ends only when cancelling and a yes to the quit question come together, and the
    // application is told to quit exactly once.
    EXPECT_EQ(f.game.quitReason(), QuitReason::Player);
    EXPECT_EQ(f.application.quits, 1);
}

TEST(NewGame, KnownNicknamesAreGreeted) {
    const std::pair<const char*, const char*> cases[] = {
        {"Lamerok", "О, я знаю, что Lamerok большой идиот и предурок!!!!! :))))))"},
        {"LAMEROK", "О, я знаю, что LAMEROK большой идиот и предурок!!!!! :))))))"},
        {"Lamerak", "О, я знаю, что Lamerak большой идиот и предурок!!!!! :))))))"},
        {"Kremen", "Привет создатель!"}};
    for (const auto& [name, greeting] : cases) {
        GameFixture f;
        f.notices.inputs = {std::string(name)};
        f.main->askPlayerName();
        EXPECT_EQ(f.notices.shown.back(), greeting);
    }
    // Only the listed spellings are greeted: a mixed-case "LaMeRoK" gets no greeting, so the
    // prompt is the only notice.
    GameFixture f;
    f.notices.inputs = {std::string("LaMeRoK")};
    f.main->askPlayerName();
    EXPECT_EQ(f.notices.shown.size(), 1u);
}

TEST(NewGame, HoursPassWhileTheNamePromptIsOpen) {
    GameFixture f;
    f.tickHours(3);  // the prompt is up: the clock runs regardless
    f.notices.inputs = {std::string("Петя")};
    f.main->askPlayerName();
    // The three hours that passed before the name was entered stay on the clock.
    EXPECT_EQ(f.main->control("lbtime")->text, "3:00");
}

TEST(NewGame, FindsMusicAndClickInTheProgramFolder) {
    // Records the file name of the last music set and counts how often music is played.
    struct RecordingSound : SilentSound {
        bool setMusic(const std::filesystem::path& file) override {
            music = file.filename().string();
            return true;
        }
        void playMusic() override { ++plays; }
        std::string music;
        int plays = 0;
    };
    testing::GameFixture f;
    for (const char* file : {"music.mid", "m.wav", "click.wav"})
        std::ofstream(f.folder / file) << "x";
    RecordingSound sound;
    // A Game and a window built by hand, so the recording sound is used instead of the fixture's;
    // both paths point at the temp folder holding the three files.
    Game game(Ports{f.random, f.timers, f.notices, sound, f.navigator, f.application,
                    GamePaths{f.folder.path(), f.folder.path()}});
    MainWindowModel main(game, StartOptions{.musicOn = true});
    // With both music.mid and m.wav present, m.wav is the file that gets set, and click.wav being
    // there turns the click sound on.
    EXPECT_EQ(sound.music, "m.wav");
    EXPECT_TRUE(game.state.clickSoundOn);
    // The music is set when the window model is built but plays only once the window is shown.
    EXPECT_EQ(sound.plays, 0);
    main.show();
    EXPECT_EQ(sound.plays, 1);
}

TEST(MainWindow, ClosingAsksFirst) {
    GameFixture f;
    // The first question gets no and the game goes on; the second gets yes and the game ends with
    // the player as the reason.
    f.notices.answers = {false, true};
    EXPECT_FALSE(f.main->confirmClose());
    EXPECT_FALSE(f.game.quitReason());
    EXPECT_TRUE(f.main->confirmClose());
    EXPECT_EQ(f.game.quitReason(), QuitReason::Player);
    EXPECT_EQ(f.notices.shown.back(), "Выйти?: Действительно хочешь выйти?");
}

}  // namespace
}  // namespace kremnedol
