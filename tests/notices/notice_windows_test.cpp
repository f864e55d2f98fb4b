/*
 * Checks two small notice windows driven through a ModelNavigator. RankNoticeModel reads
 * statusText from the shared GameState on each showing, so the same model congratulates on
 * whatever rank is current. ProgressPopupModel takes its caption and label from setTexts, then a
 * bar timer on the VirtualTimerHost fills the progress bar and closes the window once the bar is
 * full.
 */
#include <gtest/gtest.h>

#include "ports/virtual_timer_host.h"
#include "progress_popup_model.h"
#include "rank_notice_model.h"
#include "test_doubles.h"

namespace kremnedol {
namespace {

using namespace persistence_test;

TEST(RankNotice, CongratulatesOnTheCurrentRank) {
    GameState state;
    ModelNavigator navigator;
    RankNoticeModel notice(state, navigator);
    navigator.add(notice);

    state.statusText = "Юзер";
    navigator.show("TForm20", Modality::Modal);
    EXPECT_EQ(notice.control("Label1")->text, "Ура! Ты теперь - Юзер!");
    EXPECT_EQ(notice.control("Label2")->text, "Cool!!!");
    EXPECT_EQ(notice.control("Label3")->text, "Yeah!!!");
    EXPECT_EQ(notice.control("SpeedButton1")->text, "Yes!");
    EXPECT_TRUE(notice.click("SpeedButton1"));
    EXPECT_FALSE(notice.isShowing());

    // statusText changes between showings without the model being rebuilt, and Label1 follows it.
    state.statusText = "Сисадмин";
    navigator.show("TForm20", Modality::Modal);
    EXPECT_EQ(notice.control("Label1")->text, "Ура! Ты теперь - Сисадмин!");
}

// Each 55 ms tick adds 35 to the bar: 28 ticks give 980, and the 29th would give 1015. That value
// stops at 1000, closes the window and stops the bar timer.
TEST(ProgressPopup, RunsToTheEndAndClosesOnTheTwentyNinthTick) {
    VirtualTimerHost timers;
    ModelNavigator navigator;
    ProgressPopupModel popup(timers, navigator);
    navigator.add(popup);
    popup.setTexts("game.gcf", "Сохранение...");
    navigator.show("TForm22", Modality::Modeless);

    EXPECT_EQ(popup.caption(), "game.gcf");
    EXPECT_EQ(popup.control("st1")->text, "Сохранение...");
    EXPECT_EQ(popup.control("pb")->position, 0);
    timers.advance(28 * 55);
    EXPECT_EQ(popup.control("pb")->position, 980);
    EXPECT_TRUE(popup.isShowing());
    timers.advance(55);
    EXPECT_EQ(popup.control("pb")->position, 1000);
    EXPECT_FALSE(popup.isShowing());
    EXPECT_FALSE(popup.barTimer().isRunning());

    // Shown again, it starts from the beginning.
    navigator.show("TForm22", Modality::Modeless);
    // A new showing resets the bar to 0 and starts its timer again.
    EXPECT_EQ(popup.control("pb")->position, 0);
    EXPECT_TRUE(popup.barTimer().isRunning());
}

}  // namespace
}  // namespace kremnedol
