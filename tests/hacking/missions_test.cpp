/*
 * Tests the hacker missions window and the rules behind it. drawOffer picks an offer from
 * experience, the blocked flag and lastMission. riskNumber sets how likely a check is to catch the
 * player. The fixture assembles its own Game so that sound effects are recorded and files live in
 * a temporary folder. Opening the window runs an offer script on the step timer. Accepting pays
 * for the software, runs the chosen mission script step by step, and ends in pay, failure or
 * arrest, each written to the journal.
 */
#include <gtest/gtest.h>

#include "journal_checks.h"
#include "mission_rules.h"
#include "missions_model.h"
#include "window_fixture.h"

namespace kremnedol {
namespace {

using testing::CountingApplication;
using testing::RecordingNotices;
using testing::ScriptedRandom;
using testing::TempDir;
using testing::WindowsNavigator;
using Lines = std::vector<std::string>;

// Keeps the path of every effect played, so a test can check which sound was chosen.
class RecordingSound : public SilentSound {
public:
    void playEffect(const std::filesystem::path& file) override { played.push_back(file); }
    std::vector<std::filesystem::path> played;
};

// Writes shot.wav into the temp folder. The true return value lets this initialize a member that
// is declared before game, so the file exists before Game is constructed.
bool writeShot(const TempDir& folder) {
    std::ofstream(folder.path() / "shot.wav") << "RIFF";
    return true;
}

// The fixture builds its own ports, so playEffect reaches RecordingSound and paths point into the
// temp folder. It starts connected to Relcom at a fee of 35.
struct Missions : ::testing::Test {
    Missions() {
        navigator.add(missions);
        s.providerName = "Relcom";
        s.providerFee = 35;
    }

    // Opens the window and waits for the offer.
    void open() {
        navigator.show("TForm18", Modality::Modal);
        timers.advance(MissionsModel::kOfferTicks * MissionsModel::kStepMs);
    }
    void seconds(int n) { timers.advance(n * MissionsModel::kStepMs); }
    const Lines& console() const { return missions.console(); }

    TempDir folder;
    bool shotWritten = writeShot(folder);
    VirtualTimerHost timers;
    ScriptedRandom random;
    RecordingNotices notices;
    WindowsNavigator navigator;
    CountingApplication application;
    RecordingSound sound;
    // Members are built in declaration order, so every port exists before game takes them.
    Game game{Ports{random, timers, notices, sound, navigator, application,
                    GamePaths{folder.path(), folder.path()}}};
    GameState& s = game.state;
    MissionsModel missions{game};
};

TEST(OfferDraw, BlockedBelowAndAboveTheFreeMissionsAndTheRepeatRule) {
    struct Case {
        const char* what;
        bool blocked;
        int experience;
        int lastMission;
        std::vector<std::pair<int, int>> draws;  // (range, value) in order
        int offer;
    };
    // When blocked, the offer is Random(12) + 1. Below 450 experience it is Random(6) + 1, drawn
    // again if it equals lastMission, and 6 means nothing to do. From 450 up, Random(3) = 0 leads
    // to Random(2) choosing 13 or 14. Otherwise Random(6) is drawn and redrawn on 6 after mission
    // 6.
    const Case cases[] = {
        {"blocked: no repeat rule, no free missions", true, 900, 5, {{12, 4}}, 5},
        {"blocked: a mission", true, 900, 0, {{12, 3}}, 4},
        {"below 450: the last mission is drawn again", false, 449, 2, {{6, 1}, {6, 2}}, 3},
        {"below 450: nothing to do", false, 0, 0, {{6, 5}}, 6},
        {"above: a free mission", false, 450, 0, {{3, 0}, {2, 1}}, 14},
        {"above: after script 6 a draw of 6 goes again",
         false,
         450,
         6,
         {{3, 1}, {6, 5}, {3, 0}, {2, 0}},
         13},
        {"above: free missions may repeat", false, 450, 5, {{3, 0}, {2, 0}}, 13},
    };
    for (const Case& c : cases) {
        ScriptedRandom random;
        std::vector<int> ranges;
        for (auto [range, value] : c.draws) {
            random.on(range, {value});
            ranges.push_back(range);
        }
        GameState s;
        s.missionsBlocked = c.blocked;
        s.experience = c.experience;
        s.lastMission = c.lastMission;
        EXPECT_EQ(drawOffer(s, random), c.offer) << c.what;
        // Besides the offer, the exact order of ranges drawn is checked.
        EXPECT_EQ(random.ranges, ranges) << c.what;
    }
}

TEST(RiskNumber, GrowsWithExperienceAndTheMaskingProgram) {
    struct Case {
        Risk risk;
        int experience;
        int masking;
        int n;
    };
    // Masking adds one to Masked risk at 200 experience (3 to 4), yet leaves Unmasked at 3.
    const Case cases[] = {
        {Risk::Masked, 200, 0, 3},  {Risk::Masked, 225, 0, 4},   {Risk::Masked, 375, 0, 4},
        {Risk::Masked, 200, 1, 4},  {Risk::Unmasked, 200, 1, 3}, {Risk::Deep120, 450, 0, 4},
        {Risk::Deep130, 450, 1, 3}, {Risk::Deep120, 660, 0, 6},
    };
    for (const Case& c : cases) {
        GameState s;
        s.experience = c.experience;
        s.maskingProgram = c.masking;
        EXPECT_EQ(riskNumber(c.risk, s), c.n) << c.experience << " masking " << c.masking;
    }
}

TEST_F(Missions, TheOfferArrivesAtTheFirstFourthAndSixthSecond) {
    s.reputation = 7;
    s.maskingProgram = 1;
    // Random(6) draw 2 gives offer 3, and Random(5) draw 4 sets the software cost to $10 + 4 =
    // $14.
    random.on(6, {2}).on(5, {4});
    navigator.show("TForm18", Modality::Modal);
    EXPECT_EQ(missions.caption(), "INTERNET");
    EXPECT_EQ(missions.control("st")->text, "Твоя репутация - 7");
    EXPECT_EQ(missions.control("Label1")->text, "Есть маскировочная прога!");
    EXPECT_FALSE(missions.control("sbadd")->enabled);
    // The offer lines appear one, four and six seconds after opening.
    seconds(1);
    EXPECT_EQ(console(), Lines{"Connecting to Hacker's homepage..."});
    seconds(3);
    EXPECT_EQ(console().back(), "Receiving task...");
    seconds(1);
    EXPECT_EQ(console().size(), 2u);
    seconds(1);
    EXPECT_EQ(console(), (Lines{"Connecting to Hacker's homepage...", "Receiving task...", " ",
                                "Хакеры предложили вам заразить компутер полиции вирусом (это "
                                "достаточно опасно!). Стоимость необходимого софта - $14. Вы "
                                "согласны?"}));
    EXPECT_EQ(missions.control("sbadd")->text, "Конечно");
    EXPECT_TRUE(missions.control("sbadd")->enabled);
    EXPECT_FALSE(missions.offerTimer().isRunning());
}

TEST_F(Missions, NothingToDoAndTheFreeOffers) {
    random.on(6, {6 - 1});
    open();
    EXPECT_EQ(console().back(), "Nothing to do yet!");
    EXPECT_FALSE(missions.control("sbadd")->enabled);
    navigator.close("TForm18");

    // At 500 experience Random(3) = 0 and Random(2) = 1 lead to free offer 14, which costs no
    // software.
    s.experience = 500;
    random.on(3, {0}).on(2, {1});
    open();
    EXPECT_EQ(console().back(),
              "Хакеры предложили вам хакнуть Пентагон. На это задание пойдешь со своим софтом "
              "(увеличивает риск). Пойдешь?");
    EXPECT_EQ(missions.control("sbadd")->text, "Let's go");
    EXPECT_EQ(missions.softwareCost(), 0);
}

TEST_F(Missions, TheBankScriptRunsStepByStepAndPays) {
    s.experience = 300;  // risk number 4
    s.money = 100;
    random.on(6, {0}).on(5, {2, 3}).on(2, {1, 1}).on(4, {2}).on(3, {2, 1, 0});
    open();
    missions.click("sbadd");
    // Software for this offer is $10 + 2, which is why $100 falls to $88.
    EXPECT_EQ(s.money, 88);
    EXPECT_FALSE(missions.control("sbadd")->enabled);
    EXPECT_EQ(missions.control("sbadd")->text, "");
    seconds(1);
    EXPECT_EQ(console(), Lines{"Connecting to www.zolotoy-rubl-bank.co.uk ..."});
    seconds(8);
    EXPECT_EQ(console(),
              (Lines{"Connecting to www.zolotoy-rubl-bank.co.uk ...", "Person name: Mr.Lamer",
                     "Personal password: ", "Trying to hack the password...", "..."}));
    seconds(6);
    EXPECT_EQ(console().back(), "Returning to Hacker's homepage...");
    EXPECT_EQ(console()[console().size() - 3], "Transfering money from the count...");
    seconds(3);
    // reputation 0 + 3; experience + 1 * 2 + 1; pay 0 + 2 + 6 + 40
    EXPECT_EQ(console(), (Lines{"Very good, you've done it!", "I'll give you - $48"}));
    EXPECT_EQ(s.reputation, 3);
    EXPECT_EQ(s.experience, 303);
    EXPECT_EQ(s.money, 136);
    // Success blocks further missions and records the mission number in lastMission.
    EXPECT_TRUE(s.missionsBlocked);
    EXPECT_EQ(s.lastMission, 1);
    EXPECT_EQ(missions.control("st")->text, "Твоя репутация - 3");
    EXPECT_EQ(testing::lastEvent(game.journal),
              "01.01.1999 0 | Задание выполнено | задание 1: $48");
    EXPECT_FALSE(missions.scriptRunning());
    EXPECT_TRUE(missions.isShowing());
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(Missions, CaughtAtTheFirstCheckOfThePoliceScript) {
    s.experience = 200;  // risk number 3
    s.money = 30;
    // Random(15) draw 5 is the police check that catches the player at once, with risk number 3.
    random.on(6, {2}).on(5, {0}).on(3, {0}).on(15, {5});
    open();
    missions.click("sbadd");
    seconds(9);
    EXPECT_EQ(console().back(), ".....");
    seconds(1);
    EXPECT_EQ(console().back(), "F@#k, Police noticed you! You've been caught!");
    EXPECT_EQ(sound.played, std::vector<std::filesystem::path>{folder.path() / "shot.wav"});
    EXPECT_EQ(notices.shown, Lines{"Тебя словили, оштрафовали на $20 и отключили от Инета!"});
    // $10 goes on the software and the fine is $20, so $30 drops to 0.
    EXPECT_EQ(s.money, 30 - 10 - 20);
    // Arrest cuts the Internet, so the provider name and fee are cleared.
    EXPECT_EQ(s.providerName, "");
    EXPECT_EQ(s.providerFee, 0);
    EXPECT_FALSE(missions.isShowing());
    EXPECT_FALSE(missions.scriptRunning());
    EXPECT_FALSE(s.missionsBlocked);
    EXPECT_EQ(testing::lastEvent(game.journal),
              "01.01.1999 0 | Попался милиции | на задании 3: штраф $20, отключили от Инета");
}

TEST_F(Missions, AFailedAttemptKeepsTheWindowOpenAndPaysNothing) {
    s.money = 50;
    random.on(6, {1}).on(5, {4, 0});
    open();
    missions.click("sbadd");
    seconds(10);
    EXPECT_EQ(console().back(), "Try hacking next time!");
    EXPECT_EQ(console()[console().size() - 2], "Failed!");
    EXPECT_EQ(console()[console().size() - 3], ".....");
    EXPECT_EQ(testing::lastEvent(game.journal),
              "01.01.1999 0 | Задание провалено | задание 2 сорвалось");
    seconds(10);
    // Only the $14 software is spent, and the failure pays nothing, so $50 leaves $36.
    EXPECT_EQ(s.money, 36);
    EXPECT_EQ(s.reputation, 0);
    EXPECT_TRUE(missions.isShowing());
    EXPECT_EQ(s.providerName, "Relcom");
}

TEST_F(Missions, MoneyMustCoverTheSoftwareEvenWhenItIsFree) {
    struct Case {
        int money;
        int offerDraw;
        bool accepted;
    };
    // Money must reach the cost: $14 buys the $14 software but $13 does not. A free offer at 450
    // experience is refused at −1 but accepted at 0.
    const Case cases[] = {{14, 0, true}, {13, 0, false}, {-1, -1, false}, {0, -1, true}};
    for (const Case& c : cases) {
        notices.shown.clear();
        s.money = c.money;
        s.experience = c.offerDraw < 0 ? 450 : 0;
        if (c.offerDraw >= 0) random.on(6, {c.offerDraw});
        random.on(5, {4});  // a cost of $14 for the paid offer
        open();
        missions.click("sbadd");
        EXPECT_EQ(missions.scriptRunning(), c.accepted) << c.money;
        // A refusal closes the window, and an accepted offer keeps it open for the script.
        EXPECT_EQ(missions.isShowing(), c.accepted) << c.money;
        EXPECT_EQ(notices.shown.empty(), c.accepted) << c.money;
        if (!c.accepted) {
            EXPECT_EQ(notices.shown, Lines{"Достань немного денег сперва!"});
        }
        // Closing resets the window so the next case starts again from open().
        navigator.close("TForm18");
    }
}

TEST_F(Missions, ClosingCutsTheScriptShort) {
    s.money = 50;
    random.on(6, {0}).on(5, {0, 1}).on(4, {1});
    open();
    missions.click("sbadd");
    seconds(12);
    // Closing 12 seconds in ends the script. The $10 software stays spent, with no pay and no
    // block.
    missions.click("sbgo");
    seconds(20);
    EXPECT_FALSE(missions.scriptRunning());
    EXPECT_EQ(s.money, 40);
    EXPECT_EQ(s.reputation, 0);
    EXPECT_FALSE(s.missionsBlocked);
}

// Runs the antivirus mission through to its pay; the found version is 1 + `foundDraw`, and
// AVP's owner draws none.
struct AntivirusBonus : Missions {
    // Random(6) draw 3 gives offer 4, the antivirus mission. Unless the player owns AVP, a second
    // Random(6) then draws the found version.
    void complete(int foundDraw) {
        s.experience = 300;
        random.on(6, {3});
        if (foundDraw >= 0) random.on(6, {foundDraw});
        random.on(5, {0, 1}).on(4, {1});
        open();
        missions.click("sbadd");
        seconds(15);
    }
};

TEST_F(AntivirusBonus, IsOfferedOnlyWhenItBeatsTheInstalledOne) {
    struct Case {
        int level;
        int foundDraw;
        bool asked;
        int storedLevel;
    };
    const Case cases[] = {
        {0, 0, true, 1},   // no antivirus: any version is better
        {4, -1, true, 5},  // AVP: always the top version, stored as 5
        {5, 5, false, 5},
        {3, 1, false, 3},
    };
    for (const Case& c : cases) {
        notices.shown.clear();
        // One yes answer is queued in case the copy question is asked.
        notices.answers = {true};
        s.antivirusLevel = c.level;
        s.antivirusText = c.level == 0 ? "N/A" : "some";
        s.antivirusName = "Название";
        s.antivirusSize = 4;
        s.diskUsed = 100;
        complete(c.foundDraw);
        ASSERT_EQ(s.lastMission, 4) << c.level;
        const Lines question{
            "Крутой антивирус!: Версия добытого антивируса круче твоего! "
            "Скопировать её себе?"};
        EXPECT_EQ(notices.shown, c.asked ? question : Lines{}) << c.level;
        EXPECT_EQ(s.antivirusLevel, c.storedLevel) << c.level;
        EXPECT_EQ(s.diskUsed, c.asked ? 116 : 100) << c.level;
        EXPECT_EQ(s.antivirusText, c.asked ? "Хакерский" : s.antivirusText) << c.level;
        EXPECT_EQ(s.antivirusName, "Название");
        navigator.close("TForm18");
        // Unblocking and clearing lastMission let the next case be offered mission 4 again.
        s.missionsBlocked = false;
        s.lastMission = 0;
    }
}

TEST_F(Missions, TheLoginBonusReplacesAPaidConnection) {
    notices.answers = {true};
    // Random(6) draw 1 gives mission 2. Its Random(2) draws of 0 find the login, and the queued
    // yes takes it.
    random.on(6, {1}).on(5, {0, 1}).on(4, {1}).on(2, {0, 0, 0});
    s.experience = 300;
    open();
    missions.click("sbadd");
    seconds(18);
    EXPECT_EQ(console(), (Lines{"Yeah, just what I need!", "Here is your pay - $32"}));
    EXPECT_EQ(notices.shown,
              Lines{"Нашёл: В добытых файлах ты нашёл чей-то пароль и логин! Взять их себе?"});
    EXPECT_EQ(s.providerName, "чужой логин");
    // The borrowed login replaces Relcom and costs no fee.
    EXPECT_EQ(s.providerFee, 0);
}

}  // namespace
}  // namespace kremnedol
