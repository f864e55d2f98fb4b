/*
 * Tests the virus-attack window and virusCountText. attackWith loads the given virus levels into
 * the pending list, raises the attack flag and shows TForm6 modelessly. While the window is up the
 * game clock is stopped and sbkill's caption blinks every kBlinkMs. A click on sbkill cures
 * viruses against the antivirus level, lets survivors eat disk space, can destroy installed
 * components and can end the game. Several tests loop over cases on one fixture, so they clear
 * notices and close TForm6 between cases.
 */
#include <gtest/gtest.h>

#include "journal_checks.h"
#include "virus_attack_model.h"
#include "window_fixture.h"

namespace kremnedol {
namespace {

using testing::StartupFixture;

struct Viruses : StartupFixture {
    Viruses() {
        navigator.add(attack);
        clock.start();
    }

    void attackWith(std::initializer_list<int> levels) {
        s.pendingVirusCount = static_cast<int>(levels.size());
        // The levels must fit in pendingViruses; the tests here pass at most five.
        std::copy(levels.begin(), levels.end(), s.pendingViruses.begin());
        s.virusAttackActive = true;
        navigator.show("TForm6", Modality::Modeless);
    }
    // Sets a component's name and its size in megabytes with one call.
    void install(std::string& text, int& size, const char* name, int megabytes) {
        text = name;
        size = megabytes;
    }
    std::string stres() const { return attack.control("stres")->text; }

    VirusAttackModel attack{game, clock};
    GameState& s = game.state;
};

// Checks three wordings: 1 on its own, 2 and 4 sharing one form, and 5 with another. The literals
// are split so that each appended letter stands apart.
TEST(VirusCountText, CountsWithTheLatinLookAlikeLetters) {
    // "o" and "a" below are Latin letters, as the game has always shown them.
    EXPECT_EQ(virusCountText(1), "Был обнаружен 1 вирус!!!");
    EXPECT_EQ(virusCountText(2),
              "Был"
              "o обнаружен"
              "o 2 вирус"
              "a!!!");
    EXPECT_EQ(virusCountText(4),
              "Был"
              "o обнаружен"
              "o 4 вирус"
              "a!!!");
    EXPECT_EQ(virusCountText(5),
              "Был"
              "o обнаружен"
              "o 5 вирусов!!!");
}

// The caption alternates between shown, blank and shown at each blink interval. No game hour
// passes while the attack is up.
TEST_F(Viruses, TheButtonBlinksAndTheClockStandsStill) {
    attackWith({1, 2});
    EXPECT_EQ(attack.caption(), "А-А-А-А... ВИРУСЫ!!!");
    EXPECT_FALSE(clock.isRunning());
    EXPECT_EQ(attack.control("lbvir")->text, virusCountText(2));
    std::vector<std::string> captions;
    for (int i = 0; i < 3; ++i) {
        timers.advance(VirusAttackModel::kBlinkMs);
        captions.push_back(attack.control("sbkill")->text);
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"Изничтожить!!!", "", "Изничтожить!!!"}));
    EXPECT_EQ(hours, 0);
}

// Here antivirus level 3 cures all three viruses, so no disk is lost. A click made while the
// caption is blank restores the caption and disables the button. The window then closes exactly
// 3000 ms after the click, clearing the attack flag and restarting the clock.
TEST_F(Viruses, AFullCureDoesNoHarmAndTheWindowClosesAfterThreeSeconds) {
    s.antivirusLevel = 3;
    s.diskUsed = 50;
    attackWith({3, 1, 2});
    timers.advance(VirusAttackModel::kBlinkMs * 2);  // caught while the caption is blank
    attack.click("sbkill");
    EXPECT_EQ(stres(), "Всех убил!!! УБИЙЦА!!! :)))");
    EXPECT_EQ(attack.control("sbkill")->text, "Изничтожить!!!");
    EXPECT_FALSE(attack.control("sbkill")->enabled);
    EXPECT_EQ(s.diskUsed, 50);
    EXPECT_TRUE(notices.shown.empty());
    timers.advance(2999);
    EXPECT_TRUE(attack.isShowing());
    timers.advance(1);
    EXPECT_FALSE(attack.isShowing());
    EXPECT_FALSE(s.virusAttackActive);
    EXPECT_TRUE(clock.isRunning());
}

// Random(2) gives k, and the survivor eats k times ten percent of diskUsed, with halves rounded to
// the even number. For example: 25 at 10% is 2.5, giving 2; 35 at 10% is 3.5, giving 4; 36 at 20%
// is 7.2, giving 7.
TEST_F(Viruses, OneSurvivorEatsTenOrTwentyPercentRoundedToEven) {
    struct Case {
        int diskUsed;
        int kDraw;  // k = draw + 1
        int damage;
    };
    const Case cases[] = {{25, 0, 2}, {25, 1, 5}, {35, 0, 4}, {36, 1, 7}};
    for (const Case& c : cases) {
        s.diskUsed = c.diskUsed;
        s.antivirusLevel = 1;
        random.on(2, {c.kDraw});
        attackWith({1, 2});
        attack.click("sbkill");
        EXPECT_EQ(s.diskUsed, c.diskUsed - c.damage) << c.diskUsed << " k=" << c.kDraw + 1;
        EXPECT_EQ(stres(),
                  "1 вирус(ов) вылечен(о); 1 вирус(ов) осталось!\n"
                  "Оставшиеся вирус(ы) сожрал(и) " +
                      std::to_string(c.damage) + "Mb софта!!!");
        EXPECT_EQ(s.osText, "Dos 5.0") << "a small bite spares the system";
        // Closing TForm6 lets the next case's attackWith show it afresh.
        navigator.close("TForm6");
    }
    EXPECT_TRUE(notices.shown.empty());
}

// Windows 95 (100 Mb) and nothing else, on a disk of 110 Mb that five viruses eat whole.
TEST_F(Viruses, WithoutAnAntivirusItIsAlwaysACandidateAndTheOsLevelDependsOnHowTheOsIsLost) {
    struct Case {
        int pickDraw;
        int osLevel;
        int diskUsed;
        std::string notice;
    };
    const Case cases[] = {
        // The third candidate: the OS is destroyed and keeps its level.
        {2, 3, 0, "Вирусы грохнули операционку!!! :((("},
        // The first candidate is the antivirus, which is not there; the OS files go instead.
        {0, 0, 10, "Файлы операционки повреждены! Пришлось удалить!"},
    };
    for (const Case& c : cases) {
        notices.shown.clear();
        install(s.osText, s.osSize, "Windows 95", 100);
        s.osLevel = 3;
        s.diskUsed = 110;
        // The Random(10) draw of 9 sets k to 10, so all 110 Mb are eaten. The first Random(3) draw
        // picks the candidate component.
        random.on(10, {9}).on(3, {c.pickDraw, 0});
        attackWith({1, 1, 1, 1, 1});
        attack.click("sbkill");
        EXPECT_EQ(s.osText, "N/A") << c.pickDraw;
        // The two ways of losing the OS differ: destruction keeps level 3 and empties the disk,
        // while deleted files drop the level to 0 and leave 10 Mb used. The journal line is the
        // same in both cases.
        EXPECT_EQ(s.osLevel, c.osLevel) << c.pickDraw;
        EXPECT_EQ(s.osSize, 0);
        EXPECT_EQ(s.diskUsed, c.diskUsed) << c.pickDraw;
        EXPECT_EQ(notices.shown, std::vector<std::string>{c.notice});
        EXPECT_EQ(testing::lastEvent(game.journal),
                  "01.01.1999 0 | Вирусная атака | вылечено 0, осталось 5, сожрано 110 Mb софта; "
                  "погибли: Windows 95");
        navigator.close("TForm6");
    }
}

// With all 40 Mb eaten, the notices come in a fixed order: own program, antivirus, language,
// system. Losing the own program while programmingOpen is set closes TForm10. The OS keeps its
// level 2.
TEST_F(Viruses, ADestroyedComponentLeavesRoomForTheFollowUpInTheirOrder) {
    install(s.antivirusText, s.antivirusSize, "Aidstest", 5);
    s.antivirusLevel = 1;
    install(s.languageText, s.languageSize, "Fortran", 10);
    s.languageLevel = 1;
    install(s.osText, s.osSize, "Windows 3.11", 20);
    s.osLevel = 2;
    s.diskUsed = 40;
    s.ownProgram = 1;
    s.maskingProgram = 1;
    s.programmingOpen = true;
    // k = 10 eats all 40 Mb; own program lost (1 of 3), masking kept (0 of 4); the antivirus is
    // picked.
    random.on(10, {9}).on(3, {1, 0}).on(4, {0});
    attackWith({2, 2, 2, 2, 2});
    attack.click("sbkill");
    EXPECT_EQ(notices.shown, (std::vector<std::string>{
                                 "Вирус(ы) твою прогу замочил(и)!",
                                 "Вирусы замочили антивирус!!! :(((",
                                 "Вирусы уничтожили язык программирования!!! :(((",
                                 "Вирусы грохнули операционку!!! :(((",
                             }));
    EXPECT_EQ(s.ownProgram, 0);
    EXPECT_EQ(s.maskingProgram, 1);
    EXPECT_EQ(navigator.closed, std::vector<std::string>{"TForm10"});
    EXPECT_EQ(s.antivirusLevel, 0);
    EXPECT_EQ(s.antivirusName, "");
    EXPECT_EQ(s.languageLevel, 0);
    EXPECT_EQ(s.languageText, "N/A");
    EXPECT_EQ(s.osLevel, 2);
    EXPECT_EQ(s.diskUsed, 0);
    EXPECT_EQ(attack.result()->damage, 40);
}

// With no system installed and no antivirus, a single virus ends the game. It shows one notice
// whose first line depends on whether 1 Mb or nothing is left, and it closes the main window
// TForm1.
TEST_F(Viruses, NothingLeftToEatEndsTheGame) {
    struct Case {
        int diskUsed;
        const char* first;
    };
    const Case cases[] = {
        {1, "К сожалению, на вашем компе почти не осталось никакого софта!"},
        {0, "К сожалению, на вашем компе не осталось никакого софта!"},
    };
    for (const Case& c : cases) {
        notices.shown.clear();
        navigator.closed.clear();
        s.osText = "N/A";
        s.osSize = 0;
        s.diskUsed = c.diskUsed;
        attackWith({4});
        attack.click("sbkill");
        EXPECT_EQ(notices.shown,
                  std::vector<std::string>{std::string(c.first) +
                                           "\nНаверное надо было антивирус покупать!!!"});
        EXPECT_EQ(navigator.closed, std::vector<std::string>{"TForm1"});
        EXPECT_TRUE(attack.result()->gameOver);
        navigator.close("TForm6");
    }
}

// The fixture's default system is still installed, so the same attack on 1 Mb ends nothing and
// closes no window.
TEST_F(Viruses, AnInstalledSystemSavesTheGameOnAnEmptyDisk) {
    s.diskUsed = 1;
    attackWith({4});
    attack.click("sbkill");
    EXPECT_FALSE(attack.result()->gameOver);
    EXPECT_TRUE(navigator.closed.empty());
}

}  // namespace
}  // namespace kremnedol
