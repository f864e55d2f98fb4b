#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "game_state.h"
#include "journal/journal_events.h"

namespace kremnedol {

// When something happened: a game day and the hour the clock showed then (0..23).
struct GameMoment {
    Date day = 0;
    int hour = 0;
    bool operator==(const GameMoment&) const = default;
};

// How the player's life stood when a game day began.
struct DaySample {
    Date day = 0;
    int money = 0;
    int experience = 0;
    int satiety = 0;
    int energy = 0;
    int mood = 0;
    int comfort = 0;
    int reputation = 0;
    bool operator==(const DaySample&) const = default;
};

struct JournalEntry {
    GameMoment when;
    JournalEvent kind = JournalEvent::VirusAttack;
    std::string detail;
    bool operator==(const JournalEntry&) const = default;
};

// The history of one game as it is kept and saved: the days, oldest first, and the events in
// the order they happened.
struct JournalRecord {
    // Far more than ten game-years bring; beyond it the oldest events go, and are counted.
    static constexpr std::size_t kMaxEvents = 5000;

    std::vector<DaySample> days;
    std::deque<JournalEntry> events;
    long long forgottenEvents = 0;
    bool operator==(const JournalRecord&) const = default;
};

}  // namespace kremnedol
