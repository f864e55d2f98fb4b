/*
 * Tests the journal window and the value-axis rounding its charts use. roundValueScale is checked
 * as a plain function over ranges that need widening. The window test shows that the journal
 * builds no chart view until it is first shown. It then records days and events through the
 * session's journal, opens the window from the main window's menu, and checks the event list and
 * the money chart. It also shows that a day recorded while the window is open is added to the
 * chart straight away. A last test checks the note shown when the journal had to be restarted
 * empty.
 */
#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>

#include "session_windows.h"
#include "value_scale.h"

namespace kremnedol {
namespace {

using testing::SessionWindows;

// The result is null when the chart has no series or when the first one is not a line series. That
// lets the caller assert on it directly.
QLineSeries* seriesOf(QChartView& view) {
    const auto series = view.chart()->series();
    return series.isEmpty() ? nullptr : qobject_cast<QLineSeries*>(series.front());
}

// The plots' value axes end and tick on round numbers at least one apart, so that no two
// whole-number labels are the same.
TEST(ValueScale, EndsAndTicksOnRoundNumbers) {
    const struct {
        double low, high;
        ValueScale expected;
    } cases[] = {
        {199, 201, {199, 201, 3}},  // a flat line: one apart, not half
        {57, 64, {55, 65, 3}},      // mood: fives
        {0, 5400, {0, 6000, 4}},    // money: two thousands
        {-12, 3, {-15, 5, 5}},      // below zero too
        {1000, 1000.5, {1000, 1001, 2}},
    };
    for (const auto& c : cases) {
        // The same limit of 4 is passed for every case. The tick count includes both ends, so
        // 0..6000 with 4 ticks puts labels at 0, 2000, 4000 and 6000.
        const ValueScale scale = roundValueScale(c.low, c.high, 4);
        EXPECT_EQ(scale.low, c.expected.low) << c.low << ".." << c.high;
        EXPECT_EQ(scale.high, c.expected.high) << c.low << ".." << c.high;
        EXPECT_EQ(scale.ticks, c.expected.ticks) << c.low << ".." << c.high;
    }
}

TEST_F(SessionWindows, TheJournalDrawsNothingUntilOpenedThenShowsEventsAndPlots) {
    QWidget* journal = windows.view("TJournal");
    ASSERT_TRUE(journal);
    // The chart views are created lazily, so none exist before the window is shown.
    EXPECT_TRUE(journal->findChildren<QChartView*>().isEmpty()) << "no chart before it shows";

    session.showMainWindow();
    GameState& s = session.game.state;
    // Three days are recorded with $100, $200 and $300, so the money series has 3 points and the
    // last is 300.
    for (int day = 1; day <= 3; ++day) {
        s.currentDate = kFirstGameDay + day;
        s.money = 100 * day;
        session.game.journal.recordDay();
    }
    session.game.journal.report(JournalEvent::JobTaken, "Грузчик, $30 в неделю");
    session.game.journal.report(JournalEvent::ModemBurnt, "US Robotics 14400");

    ASSERT_TRUE(session.main.click("mjournal"));
    EXPECT_TRUE(journal->isVisible());
    EXPECT_TRUE(session.main.clock().isRunning()) << "the journal does not stop the clock";
    auto* events = control<QListWidget>("TJournal", "lbevents");
    ASSERT_TRUE(events);
    ASSERT_EQ(events->count(), 2);
    // Events are listed newest first, so the modem entry reported last is row 0. It is stamped
    // with the current date, which the loop left on day 3.
    EXPECT_EQ(events->item(0)->text(), "04.01.1999 0:00  Сгорел модем: US Robotics 14400");
    auto* money = control<QChartView>("TJournal", "chmoney");
    ASSERT_TRUE(money && seriesOf(*money));
    EXPECT_EQ(seriesOf(*money)->count(), 3);
    EXPECT_EQ(seriesOf(*money)->at(2).y(), 300);
    // The title gives the latest value and date followed by the lowest and highest values
    // recorded.
    EXPECT_EQ(money->chart()->title(), "Деньги: $300 на 04.01.1999, от $100 до $300");

    // The clock writes into the open window.
    s.currentDate = kFirstGameDay + 4;
    // A day recorded while the window is open adds a fourth point to the chart at once.
    session.game.journal.recordDay();
    EXPECT_EQ(seriesOf(*money)->count(), 4);
    click("TJournal", "bclose");
    EXPECT_FALSE(journal->isVisible());
}

TEST_F(SessionWindows, AJournalLostOnLoadSaysSo) {
    // After a damaged load, the journal starts empty and says so in its note.
    session.game.journal.startEmptyAfterDamage();
    view("TJournal").show();
    EXPECT_EQ(shownText("TJournal", "lbnote"),
              "Журнал из записи повреждён, так что он начат заново.");
    EXPECT_EQ(control<QListWidget>("TJournal", "lbevents")->count(), 0);
}

}  // namespace
}  // namespace kremnedol
