#pragma once

#include <functional>
#include <string>

#include "game_state.h"
#include "journal/journal_record.h"

namespace kremnedol {

// The history of the game in progress. The daily cycle records each day; the rules report
// each event where it happens. A load replaces the whole history, a new game empties it.
class Journal {
public:
    explicit Journal(const GameState& state) : s_(state) {}

    // The day that has just begun, as the state stands now.
    void recordDay();
    // An event at the hour the clock shows now.
    void report(JournalEvent kind, std::string detail);
    void report(JournalEvent kind, std::string detail, GameMoment when);

    // A loaded game brings its history, or none (an older save, or a damaged history).
    void replace(JournalRecord record);
    void startEmpty();
    // The history of a loaded game could not be read: it starts empty and says so.
    void startEmptyAfterDamage();
    bool lostOnLoad() const { return lostOnLoad_; }

    const JournalRecord& record() const { return record_; }
    GameMoment now() const;

    // Told after every change, so that an open journal window follows the game.
    void setChangedListener(std::function<void()> listener) { changed_ = std::move(listener); }

private:
    void changed() const {
        if (changed_) changed_();
    }

    const GameState& s_;
    JournalRecord record_;
    bool lostOnLoad_ = false;
    std::function<void()> changed_;
};

}  // namespace kremnedol
