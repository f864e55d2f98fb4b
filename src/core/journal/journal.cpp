#include "journal/journal.h"

#include "journal/day_thinning.h"

namespace kremnedol {

namespace {

// Thinning every day would cost the fast clock for nothing: a month's days wait for it.
constexpr std::size_t kThinAfter = 32;

}  // namespace

GameMoment Journal::now() const {
    // Between the ticks of the last hour the clock holds -1 and shows 23:00.
    return {s_.currentDate, s_.hour < 0 ? 23 : s_.hour};
}

void Journal::recordDay() {
    record_.days.push_back({.day = s_.currentDate,
                            .money = s_.money,
                            .experience = s_.experience,
                            .satiety = s_.satiety,
                            .energy = s_.energy,
                            .mood = s_.mood,
                            .comfort = s_.comfort,
                            .reputation = s_.reputation});
    if (record_.days.size() % kThinAfter == 0) thinDays(record_.days);
    changed();
}

void Journal::report(JournalEvent kind, std::string detail) {
    report(kind, std::move(detail), now());
}

void Journal::report(JournalEvent kind, std::string detail, GameMoment when) {
    record_.events.push_back({when, kind, std::move(detail)});
    if (record_.events.size() > JournalRecord::kMaxEvents) {
        record_.events.pop_front();
        ++record_.forgottenEvents;
    }
    changed();
}

void Journal::replace(JournalRecord record) {
    record_ = std::move(record);
    lostOnLoad_ = false;
    changed();
}

void Journal::startEmpty() {
    replace({});
}

void Journal::startEmptyAfterDamage() {
    record_ = {};
    lostOnLoad_ = true;
    changed();
}

}  // namespace kremnedol
