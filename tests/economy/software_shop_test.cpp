/*
 * Tests for the software shop window. It has four lists (systems, antiviruses, languages and soft
 * packs), filled by the first 100 ms tick of the shop timer after showing. "sbbuy" works only with
 * a selection and within opening hours, and refusals appear in a fixed order. The fixture opens
 * the shop at noon with $1000 on a 1000 Mb disk. openShop() closes, shows again, advances the
 * timer, and drops the notices. buy() selects a row, clicks, and returns the notices shown.
 */
#include <gtest/gtest.h>

#include "computer_fixture.h"
#include "journal_checks.h"

namespace kremnedol {
namespace {

using testing::ComputerFixture;

std::vector<std::string> items(const WindowModel& window, const char* list) {
    return window.control(list)->items;
}

// The shop opened at noon, its lists unfolded by the first tick of its timer.
struct SoftwareShop : ComputerFixture {
    SoftwareShop() {
        state.hour = 12;
        state.money = 1000;
        state.hddSize = 1000;
        openShop();
    }
    void openShop() {
        // Closing first makes each call a fresh showing, which rebuilds the lists.
        software.close();
        software.show();
        timers.advance(100);
        told();
    }
    // Selects a title by its list and row and presses "Покупаю!".
    std::vector<std::string> buy(const char* list, int row) {
        EXPECT_TRUE(software.select(list, row));
        EXPECT_TRUE(software.click("sbbuy")) << list << " " << row;
        return told();
    }
};

// At the defaults, only titles with no hardware or date requirement are listed: one system, four
// antiviruses, three languages and five packs.
TEST_F(SoftwareShop, ListsStartWithTheAlwaysAvailableTitles) {
    EXPECT_EQ(items(software, "list"), std::vector<std::string>{"Windows 3.11"});
    EXPECT_EQ(items(software, "list2"),
              (std::vector<std::string>{"Aidstest", "DrWeb 4.03", "Norton Antivirus", "AVP"}));
    EXPECT_EQ(items(software, "list3"), (std::vector<std::string>{"Fortran", "TP 5.5", "TP 7.0"}));
    EXPECT_EQ(items(software, "list4").size(), 5u);
    EXPECT_EQ(text(software, "Label1"), "Операционки");
    EXPECT_EQ(text(software, "Label4"), "Софт");
    EXPECT_EQ(text(software, "stfree"), std::to_string(1000 - state.diskUsed) + " Mb");
}

// With this hardware and date, several systems join in one showing, bringing the list to five.
// Under Dos the languages stay at three. Under Windows 95, Visual Basic, Delphi 4.0 and C++ appear
// and stay listed after Dos returns.
TEST_F(SoftwareShop, SeveralSystemsCanJoinAtOneShowingAndDelphiWaitsForVisualBasic) {
    state.cpuLevel = 4;
    state.ramSize = 32;
    state.cdSpeed = 8;
    state.osLevel = 3;
    state.currentDate = 36312;
    openShop();
    EXPECT_EQ(items(software, "list").size(), 5u);
    EXPECT_EQ(items(software, "list3").size(), 3u) << "Visual Basic needs another system than Dos";
    state.osText = "Windows 95";
    openShop();
    EXPECT_EQ(items(software, "list3"),
              (std::vector<std::string>{"Fortran", "TP 5.5", "TP 7.0", "Visual Basic", "Delphi 4.0",
                                        "C++"}));
    state.osText = "Dos 5.0";
    openShop();
    EXPECT_EQ(items(software, "list3").size(), 6u) << "titles stay once listed";
}

TEST_F(SoftwareShop, TheNextSystemNeedsTheOneBeforeIt) {
    state.cpuLevel = 4;
    state.ramSize = 32;
    state.cdSpeed = 0;  // no Windows 95 without a CD drive, and so none after it
    state.currentDate = 36312;
    openShop();
    // Only Windows 3.11 remains.
    EXPECT_EQ(items(software, "list").size(), 1u);
}

// AVP shows $45 and 15 Mb, and Fortran shows "$-5". Selecting in one list clears the selection in
// the others. Row 4 of the one-row system list is ignored, so list3 keeps its selection.
TEST_F(SoftwareShop, SelectingShowsPriceAndSizeAndClearsTheOtherLists) {
    EXPECT_FALSE(enabled(software, "sbbuy"));
    software.select("list2", 3);
    EXPECT_EQ(text(software, "Label9"), "$45");
    EXPECT_EQ(text(software, "stssp"), "15 Mb");
    software.select("list3", 0);
    EXPECT_EQ(text(software, "Label9"), "$-5");
    EXPECT_EQ(software.control("list2")->position, -1);
    EXPECT_EQ(software.control("list3")->position, 0);
    EXPECT_TRUE(enabled(software, "sbbuy"));
    software.select("list", 4);  // no such row yet
    EXPECT_EQ(software.control("list3")->position, 0);
}

TEST_F(SoftwareShop, RefusalsComeInTheirOrder) {
    struct Case {
        const char* what;
        std::function<void(GameState&)> setup;
        const char* list;
        int row;
        std::vector<std::string> told;
    };
    // Each case's setup is followed by hardware and a date that list everything when opened under
    // Windows 95. The case's own system is then restored, so the check under test is not hidden by
    // a title being missing. No refusal may change money, disk, owned systems, language or
    // antivirus level.
    const Case cases[] = {
        {"space, owned and money together",
         [](GameState& s) {
             // 19 Mb free, already owned and $29 against the $30 price: all three notices appear,
             // in this order.
             s.osOwned[0] = 1;
             s.money = 29;
             s.diskUsed = s.hddSize - 19;
         },
         "list",
         0,
         {"Места на винте не хватает!!!", "Есть уже!!!", "Денег мало!!!"}},
        {"a system needs its space although it takes none yet",
         [](GameState& s) { s.diskUsed = s.hddSize - 19; },
         "list",
         0,
         {"Места на винте не хватает!!!"}},
        {"Visual Basic under Dos",
         [](GameState& s) { s.experience = 1000; },
         "list3",
         3,
         {"Операционка не подходит!!!"}},
        {"Visual Basic with too little experience",
         [](GameState& s) {
             s.osText = "Windows 95";
             s.experience = 149;
         },
         "list3",
         3,
         {"Опыта маловато!!!"}},
        {"Delphi under Windows 3.11",
         [](GameState& s) {
             s.osText = "Windows 3.11";
             s.experience = 1000;
         },
         "list3",
         4,
         {"Операционка не подходит!!!"}},
        {"C++ with too little experience",
         [](GameState& s) {
             s.osText = "Windows 98";
             s.experience = 499;
         },
         "list3",
         5,
         {"Опыта маловато!!!"}},
        {"TP 7.0 with too little experience",
         [](GameState& s) { s.experience = 69; },
         "list3",
         2,
         {"Опыта маловато!!!"}},
        {"the installed language",
         [](GameState& s) {
             s.experience = 100;
             s.languageName = "TP 5.5";
         },
         "list3",
         1,
         {"Сейчас установлено!!!"}},
        {"Norton under Dos",
         [](GameState&) {},
         "list2",
         2,
         {"This programme requires Microsoft Windows!"}},
        {"AVP on the 386",
         [](GameState& s) { s.osText = "Windows 95"; },
         "list2",
         3,
         {"Машина не потянет!"}},
        {"AVP over AVP: the question, then the installed one",
         [](GameState& s) {
             s.antivirusName = s.antivirusText = "AVP";
             s.antivirusLevel = 4;
         },
         "list2",
         3,
         {"Question: Установленный антивирус лучше или такой же, как этот! Купить этот?",
          "Сейчас установлено!!!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restored at the end of each case so no setup leaks into the next.
        GameState before = state;
        c.setup(state);
        state.cpuLevel = 4;
        state.ramSize = 32;
        state.cdSpeed = 8;
        state.osLevel = 3;
        state.currentDate = 36312;
        const std::string osText = state.osText;
        state.osText = "Windows 95";
        openShop();  // everything listed
        state.osText = osText;
        // Answers yes to the replacement question, so the AVP case goes on to its second refusal.
        notices.answers = {true};
        const GameState set = state;
        EXPECT_EQ(buy(c.list, c.row), c.told);
        EXPECT_EQ(state.money, set.money);
        EXPECT_EQ(state.diskUsed, set.diskUsed);
        EXPECT_EQ(state.ownedOsTitles, set.ownedOsTitles);
        EXPECT_EQ(state.languageText, set.languageText);
        EXPECT_EQ(state.antivirusLevel, set.antivirusLevel);
        state = before;
    }
}

// Aidstest is offered over the stronger DrWeb. Answering no shows the question only, and the
// antivirus and money stay.
TEST_F(SoftwareShop, ABetterAntivirusIsKeptWhenThePlayerSaysNo) {
    state.antivirusName = state.antivirusText = "DrWeb 4.03";
    state.antivirusLevel = 2;
    notices.answers = {false};
    EXPECT_EQ(buy("list2", 0).size(), 1u);
    EXPECT_EQ(state.antivirusText, "DrWeb 4.03");
    EXPECT_EQ(state.money, 1000);
}

// Hostile hackers and the police can leave experience below zero; titles that ask for none
// still sell.
TEST_F(SoftwareShop, TitlesWithoutAnExperienceRequirementSellAtNegativeExperience) {
    // Aidstest and Fortran sell at -40 experience, but TP 5.5 is refused for experience.
    state.experience = -40;
    EXPECT_EQ(buy("list2", 0), std::vector<std::string>{"Купил!!! :)))"});
    EXPECT_EQ(state.antivirusName, "Aidstest");
    EXPECT_EQ(buy("list3", 0), std::vector<std::string>{"Купил!!! :)))"});
    EXPECT_EQ(buy("list3", 1), std::vector<std::string>{"Опыта маловато!!!"});
}

// Norton, bought under Windows 95 on a Pentium 100, costs $30 and 10 Mb at level 3. DrWeb then
// replaces it for $15: its 5 Mb take the place of Norton's 10, leaving 1000 - 30 - 15 = $955.
TEST_F(SoftwareShop, AWeakerAntivirusReplacesTheInstalledOneAndItsSpace) {
    state.osText = "Windows 95";
    state.cpuText = "Pentium 100";
    buy("list2", 2);
    EXPECT_EQ(state.antivirusLevel, 3);
    const int used = state.diskUsed;
    notices.answers = {true};
    EXPECT_EQ(buy("list2", 1).back(), "Купил!!! :)))");
    EXPECT_EQ(state.antivirusText, "DrWeb 4.03");
    EXPECT_EQ(state.antivirusName, "DrWeb 4.03");
    EXPECT_EQ(state.antivirusLevel, 2);
    EXPECT_EQ(state.diskUsed, used - 10 + 5);
    EXPECT_EQ(state.money, 1000 - 30 - 15);
    EXPECT_FALSE(enabled(software, "sbbuy")) << "until the next selection";
    EXPECT_EQ(text(software, "lbmon"), "Деньги: $955");
}

// Windows 3.11 is paid ($30) and added to the owned titles, but takes no disk until installed, and
// the current system stays Dos.
TEST_F(SoftwareShop, ASystemIsPaidNowAndTakesItsSpaceAtInstallation) {
    const int used = state.diskUsed;
    EXPECT_EQ(buy("list", 0), std::vector<std::string>{"Купил!!! :)))"});
    EXPECT_EQ(state.ownedOsTitles.back(), "Windows 3.11");
    EXPECT_EQ(state.osOwned[0], 1);
    EXPECT_EQ(state.diskUsed, used);
    EXPECT_EQ(state.money, 970);
    EXPECT_EQ(state.osText, "Dos 5.0");
    EXPECT_EQ(testing::lastEvent(game.journal),
              "01.01.1999 12 | Куплена операционка | Windows 3.11 за $30");
}

// A price of -5 gives $5 from a starting balance of 0.
TEST_F(SoftwareShop, FortransNegativePriceGivesMoney) {
    state.money = 0;
    buy("list3", 0);
    EXPECT_EQ(state.money, 5);
    EXPECT_EQ(state.languageText, "Fortran");
    EXPECT_EQ(state.languageLevel, 1);
}

// Scripting the draw to range - 1 makes each pack add range to experience; for example, row 3
// draws 6 from Random(7) and adds 7. Each pack also bumps its size counter and takes its megabytes
// on the disk.
TEST_F(SoftwareShop, SoftPacksGiveExperienceBySize) {
    struct Case {
        int row;
        int size;
        int range;
        int GameState::*count;
    };
    const Case cases[] = {{0, 10, 4, &GameState::softPacksSmall},
                          {1, 30, 5, &GameState::softPacksSome},
                          {2, 80, 5, &GameState::softPacksNormal},
                          {3, 200, 7, &GameState::softPacksLarge}};
    for (const Case& c : cases) {
        const int experience = state.experience;
        const int used = state.diskUsed;
        random.on(c.range, {c.range - 1});
        buy("list4", c.row);
        EXPECT_EQ(state.experience, experience + c.range + 1) << c.row;
        EXPECT_EQ(state.*c.count, 1) << c.row;
        EXPECT_EQ(state.diskUsed, used + c.size) << "packs add up on the disk";
    }
}

// At 149 experience protection level 1 is allowed. It sells for $20 and raises experience to 154.
// At 75 the allowed level is 0. The refusal charges the $31 price and returns $20, so money drops
// by 11 and nothing else changes.
TEST_F(SoftwareShop, ProtectionIsLimitedByExperienceAndRefusedWithTwentyBack) {
    state.experience = 149;  // Round(149 / 150) = 1
    random.on(4, {3});
    EXPECT_EQ(buy("list4", 4).back(), "Купил!!! :)))");
    EXPECT_EQ(state.protectionLevel, 1);
    EXPECT_EQ(state.softPacksSmall, 1) << "protection counts as a small pack";
    EXPECT_EQ(state.experience, 154);
    EXPECT_EQ(state.money, 980);

    state.experience = 75;  // Round(0.5) = 0
    state.protectionLevel = 0;
    state.protectionPrice = 31;
    openShop();
    const int used = state.diskUsed;
    EXPECT_EQ(buy("list4", 4),
              std::vector<std::string>{"Пока нельзя установить больший уровень защиты!"});
    EXPECT_EQ(state.money, 980 - 11);
    EXPECT_EQ(state.protectionLevel, 0);
    EXPECT_EQ(state.diskUsed, used);
    EXPECT_EQ(state.experience, 75);
}

// At 8:00 the closed message shows, the lists are hidden and selections are ignored. The tick to
// 9:00 clears the message, and the next timer step unfolds the lists. They stay open at 23:00 and
// fold at 0:00. A closed window clears softShopOpen and does not unfold at 9:00.
TEST_F(SoftwareShop, TradesFromNineToTwentyThree) {
    state.hour = 8;
    openShop();
    EXPECT_EQ(text(software, "Label7"), "Магазин работает с 9.00 до 23.00!");
    EXPECT_FALSE(software.control("list")->visible);
    software.select("list", 0);
    EXPECT_FALSE(enabled(software, "sbbuy"));

    tickHours();  // the tick that shows 9:00 unfolds the lists
    EXPECT_EQ(text(software, "Label7"), "");
    timers.advance(100);
    EXPECT_TRUE(software.control("list")->visible);
    software.select("list", 0);
    EXPECT_TRUE(enabled(software, "sbbuy"));

    state.hour = 22;
    tickHours();  // 23:00: still open
    EXPECT_TRUE(software.control("list")->visible);
    tickHours();  // 0:00
    EXPECT_FALSE(software.control("list")->visible);
    EXPECT_FALSE(enabled(software, "sbbuy"));
    EXPECT_EQ(text(software, "Label7"), "Магазин работает с 9.00 до 23.00!");

    software.close();
    EXPECT_FALSE(state.softShopOpen);
    state.hour = 8;
    tickHours();
    timers.advance(100);
    EXPECT_FALSE(software.control("list")->visible) << "a hidden shop stays folded";
}

}  // namespace
}  // namespace kremnedol
