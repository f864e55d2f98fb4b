/*
 * Tests the BBS options window through the startup fixture's navigator and virtual timers.
 * Pressing sbmake slides the name box in, moving bbsParamA first and then bbsParamB. A non-blank
 * typed name then creates the BBS, and OK fixes that name. Deleting clears the name at once but
 * keeps bbsCreated until the box has slid back out. Calling opens TForm7.
 */
#include <gtest/gtest.h>

#include "bbs_options_model.h"
#include "window_fixture.h"

namespace kremnedol {
namespace {

// bbsParamA climbs from 100 to 160 in steps of 3 (20 ticks), then bbsParamB falls from 200 to 40
// in steps of 5 (32 ticks), so the count is 20 + 32 + 1 = 53.
constexpr int kSlideIn = (160 - 100) / 3 + (200 - 40) / 5 + 1;  // ticks, the last one stops it

struct BbsOptions : testing::StartupFixture {
    // The window must be registered with the navigator before show() or click() can reach it.
    BbsOptions() { navigator.add(options); }
    // A full slide in either direction, sliding in or sliding out, finishes within this many
    // ticks.
    void slide() { timers.advance(kSlideIn * BbsOptionsModel::kSlideMs); }
    std::string text(const char* name) { return options.control(name)->text; }

    BbsOptionsModel options{game};
};

TEST_F(BbsOptions, CreatingSlidesTheNameBoxInAndTypingANameCreates) {
    options.show();
    EXPECT_EQ(game.state.bbsParamA, 100);
    EXPECT_EQ(game.state.bbsParamB, 200);
    EXPECT_EQ(text("sbexit"), "В\nы\nх\nо\nд");
    EXPECT_FALSE(options.control("Edit1")->enabled);

    options.click("sbmake");
    EXPECT_FALSE(options.control("sbmake")->enabled);
    // Twenty ticks take bbsParamA from 100 to 160 while bbsParamB is still untouched, which shows
    // that the two values move one after the other.
    timers.advance(20 * BbsOptionsModel::kSlideMs);
    EXPECT_EQ(game.state.bbsParamA, 160);
    EXPECT_EQ(game.state.bbsParamB, 200);
    slide();
    EXPECT_EQ(game.state.bbsParamB, 40);
    EXPECT_FALSE(options.slideIn().isRunning());
    EXPECT_TRUE(options.control("sbmake")->enabled);
    EXPECT_EQ(text("sbmake"), "Создать") << "nothing is created before a name is typed";
    EXPECT_FALSE(game.state.bbsCreated);

    // Typing, not the slide, is what sets bbsCreated and turns sbmake into the delete button.
    options.edit("Edit1", "Hackers Hole");
    EXPECT_TRUE(game.state.bbsCreated);
    EXPECT_EQ(game.state.bbsName, "Hackers Hole");
    EXPECT_EQ(text("sbmake"), "Грохнуть");
    options.click("bbok");
    EXPECT_TRUE(options.nameFixed());
    EXPECT_FALSE(options.control("Edit1")->enabled);
}

// Up to ten blanks count as no name, while eleven blanks or any other character creates the BBS.
TEST_F(BbsOptions, AFewBlanksAreNoName) {
    const std::pair<const char*, bool> cases[] = {
        {" ", false}, {"          ", false}, {"           ", true}, {"", true}, {" x ", true}};
    for (const auto& [name, creates] : cases) {
        // Resetting the flag lets each case be judged on its own rather than on what the case
        // before it left behind.
        game.state.bbsCreated = false;
        options.typeName(name);
        EXPECT_EQ(game.state.bbsCreated, creates) << '"' << name << '"';
    }
}

TEST_F(BbsOptions, OkWithoutAnOwnBbsDoesNothing) {
    options.show();
    options.click("bbok");
    EXPECT_FALSE(options.nameFixed());
}

TEST_F(BbsOptions, DeletingSlidesOutAndForgetsTheBbs) {
    game.state.bbsCreated = true;
    game.state.bbsName = "Nora";
    // A name that comes from a loaded game is fixed at once, and show() then opens with the box
    // already slid in at 160 and 40.
    options.gameLoaded();
    EXPECT_TRUE(options.nameFixed()) << "a loaded name stays fixed";
    options.show();
    EXPECT_EQ(game.state.bbsParamA, 160);
    EXPECT_EQ(game.state.bbsParamB, 40);
    options.click("sbmake");
    EXPECT_EQ(game.state.bbsName, "");
    EXPECT_FALSE(options.nameFixed());
    EXPECT_TRUE(game.state.bbsCreated) << "until the box has slid out";
    // The slide back out takes no longer than sliding in, so the same helper covers it.
    slide();
    EXPECT_FALSE(options.slideOut().isRunning());
    EXPECT_EQ(game.state.bbsParamA, 100);
    EXPECT_EQ(game.state.bbsParamB, 200);
    EXPECT_FALSE(game.state.bbsCreated);
    EXPECT_EQ(text("sbmake"), "Создать");
}

TEST_F(BbsOptions, CallingOpensTheBbsAndClosesTheOptions) {
    options.show();
    options.click("sbcall");
    EXPECT_EQ(navigator.shown, (std::vector<std::string>{"TForm7"}));
    EXPECT_FALSE(options.isShowing());
}

}  // namespace
}  // namespace kremnedol
