/*
 * Tests the Journal's four behaviours: a day sample each midnight, events stamped with the clock's
 * moment, a cap on kept events, and thinning that bounds old days. Some tests drive it through a
 * ticking GameFixture; others call recordDay, report and thinDays directly.
 */
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "journal/day_thinning.h"
#include "journal/journal.h"
#include "journal_checks.h"

namespace kremnedol {
namespace {

using testing::GameFixture;

// The sample is taken after the date moves, so two midnights record the second and third days,
// each matching the state in DaySample order.
TEST(Journal, EachMidnightRecordsTheDayThatBegins) {
    GameFixture f;
    f.state.money = 321;
    f.state.reputation = 4;
    f.tickHours(5);
    EXPECT_TRUE(f.game.journal.record().days.empty()) << "no day is recorded between midnights";
    f.tickToMidnight();
    f.tickToMidnight();
    const auto& days = f.game.journal.record().days;
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].day, kFirstGameDay + 1);
    EXPECT_EQ(days[1].day, kFirstGameDay + 2);
    const DaySample& last = days.back();
    const DaySample now{f.state.currentDate, f.state.money, f.state.experience, f.state.satiety,
                        f.state.energy,      f.state.mood,  f.state.comfort,    f.state.reputation};
    EXPECT_EQ(last, now);
    EXPECT_EQ(last.reputation, 4);
}

// report reads hour -1 as 23, and a moment passed explicitly overrides both the date and the hour.
TEST(Journal, AnEventTakesTheHourTheClockShows) {
    GameFixture f;
    f.state.hour = -1;  // the hour after 22 shows 23:00
    f.game.journal.report(JournalEvent::JobTaken, "Грузчик");
    f.state.hour = 7;
    f.game.journal.report(JournalEvent::Raise, "", {kFirstGameDay + 3, 0});
    const auto& events = f.game.journal.record().events;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].when, (GameMoment{kFirstGameDay, 23}));
    EXPECT_EQ(testing::lastEvent(f.game.journal), "04.01.1999 0 | Прибавка к зарплате | ");
}

// The event carries the hour the clock shows after the tick, which is 1.
TEST(Journal, ARankIsReportedWhenItIsReached) {
    GameFixture f;
    f.state.experience = 60;
    f.tickHours();
    EXPECT_EQ(testing::lastEvent(f.game.journal), "01.01.1999 1 | Новое звание | Чайник");
}

// Ten game-years a day at a time: every day of the last year, ever fewer before it, and the
// first day of the game always.
TEST(Journal, TenYearsStayBoundedAndKeepTheFirstDay) {
    for (int years : {10, 100}) {
        GameState state;
        Journal journal(state);
        const int daysInAll = 365 * years;
        for (int i = 0; i < daysInAll; ++i) {
            state.currentDate = kFirstGameDay + 1 + i;
            state.money = i;
            journal.recordDay();
        }
        const auto& days = journal.record().days;
        // The sample count stays under these bounds even though 3650 or 36500 days are recorded.
        EXPECT_LT(days.size(), years == 10 ? 1100u : 2000u) << years;
        EXPECT_EQ(days.front().day, kFirstGameDay + 1) << "the first day stays";
        EXPECT_EQ(days.back().day, state.currentDate);
        const auto lastYear = std::count_if(days.begin(), days.end(), [&](const DaySample& d) {
            return d.day > state.currentDate - 365;
        });
        EXPECT_GE(lastYear, 364) << "every day of the last year (a month may wait to thin)";
        for (std::size_t i = 1; i < days.size(); ++i) {
            const Date gap = days[i].day - days[i - 1].day;
            const Date age = state.currentDate - days[i].day;
            // The allowed gap grows by two days per full year of age: a sample 1095 days old may
            // follow the one before it by up to 8 days.
            EXPECT_LE(gap, std::max<Date>(2, age / 365 * 2 + 2))
                << "no stretch of days is dropped whole, at day " << days[i].day;
        }
    }
}

// A second pass, after a much later day is added, keeps no day that the first pass dropped.
TEST(Journal, ThinningKeepsWhatItKeptBefore) {
    std::vector<DaySample> days;
    for (int i = 0; i < 2000; ++i) days.push_back({.day = kFirstGameDay + i});
    thinDays(days);
    const auto once = days;
    days.push_back({.day = kFirstGameDay + 2500});
    thinDays(days);
    for (const DaySample& d : days) {
        if (d.day == kFirstGameDay + 2500) continue;
        EXPECT_NE(std::find(once.begin(), once.end(), d), once.end()) << d.day;
    }
}

// The three oldest events go first, so details 0 to 2 are lost and counted in forgottenEvents, and
// the front event reads 3.
TEST(Journal, BeyondItsRoomTheOldestEventsGoAndAreCounted) {
    GameState state;
    Journal journal(state);
    const std::size_t more = JournalRecord::kMaxEvents + 3;
    for (std::size_t i = 0; i < more; ++i)
        journal.report(JournalEvent::PartBought, std::to_string(i));
    EXPECT_EQ(journal.record().events.size(), JournalRecord::kMaxEvents);
    EXPECT_EQ(journal.record().forgottenEvents, 3);
    EXPECT_EQ(journal.record().events.front().detail, "3");
}

}  // namespace
}  // namespace kremnedol
