#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "headless_session.h"

namespace kremnedol {
namespace {

using testing::HeadlessSession;

// The windows a load brings to the new game; the main window follows it on its own, and the
// splash and the load's own progress window belong to the load.
bool walked(const WindowModel& window) {
    static const std::string kOwnWays[] = {"TForm1", "TForm14", "TForm22"};
    return std::find(std::begin(kOwnWays), std::end(kOwnWays), window.windowName()) ==
           std::end(kOwnWays);
}

// Opens the window and sets everything in it going: the last row chosen in every list, then every
// button the player can press, the window opened again whenever a press closed it.
void setGoing(HeadlessSession& h, WindowModel& window) {
    window.show();
    for (const ControlBinding& control : window.controls()) {
        const auto rows = control.view ? control.view().items.size() : 0;
        if (control.select) window.select(control.name, rows > 1 ? static_cast<int>(rows) - 1 : 0);
    }
    for (const ControlBinding& control : window.controls()) {
        if (!window.isShowing()) window.show();
        window.click(control.name);
        h.timers.advance(150);
    }
    if (!window.isShowing()) window.show();
}

// The lines in which two texts of as many lines differ, as "was -> is".
std::string differingLines(const std::string& was, const std::string& is) {
    std::istringstream a(was), b(is);
    std::string lineA, lineB, differences;
    while (std::getline(a, lineA) && std::getline(b, lineB)) {
        if (lineA != lineB) differences += lineA + " -> " + lineB + '\n';
    }
    return differences;
}

// A smaller game than the one on screen: fewer systems, another house, no language.
std::filesystem::path smallerGame(HeadlessSession& maker) {
    GameState& s = maker.session.game.state;
    s.money = 700;
    s.experience = 90;
    s.hddSize = 500;
    s.diskUsed = 30;
    s.ownedOsTitles = {"Dos 5.0"};
    s.houseLevel = 2;
    return maker.saveAs("smaller.gcf");
}

// Both games play the same clicks, so that what a save does not hold (the shops' stock, the
// options) is alike in both; one keeps the window open through the load, the other closes it
// before the load and opens it after.
TEST(GameLoaded, EveryOpenWindowDropsTheOldGameAndShowsTheLoadedOneAsIfJustOpened) {
    HeadlessSession maker;
    const auto save = smallerGame(maker);
    for (WindowModel* window : maker.session.windows()) {
        if (!walked(*window)) continue;
        const std::string name = window->windowName();
        SCOPED_TRACE(name);

        HeadlessSession kept;
        testing::makeSeasoned(kept.session.game.state);
        WindowModel& keptOpen = *kept.session.window(name);
        setGoing(kept, keptOpen);
        ASSERT_TRUE(kept.load(save));

        HeadlessSession reopened;
        testing::makeSeasoned(reopened.session.game.state);
        WindowModel& reopenedWindow = *reopened.session.window(name);
        setGoing(reopened, reopenedWindow);
        reopenedWindow.close();
        ASSERT_TRUE(reopened.load(save));
        reopenedWindow.show();

        EXPECT_EQ(
            differingLines(kept.controlsText(keptOpen), reopened.controlsText(reopenedWindow)), "");
        kept.timers.advance(10'000);
        reopened.timers.advance(10'000);
        EXPECT_EQ(differingLines(kept.stateText(), reopened.stateText()), "");
    }
}

}  // namespace
}  // namespace kremnedol
