#pragma once

#include <string>

#include "sim/autoplay/game_record.h"
#include "sim/autoplay/screen.h"
#include "sim/autoplay/status.h"

namespace kremnedol::sim {

// Writes down how the game goes, from what the player sees before each of his actions: the
// days, the ranks, the messages of losses and deaths, the completion window.
class RecordKeeper {
public:
    RecordKeeper(std::uint32_t seed, std::string policy);

    void observe(const Screen& screen, const Status& status);
    // The last look after the game has stopped; `quit` is how the program ended, if it did.
    void finish(const Screen& screen, bool quit);

    int days() const { return record_.days; }
    bool won() const { return record_.winDay >= 0; }
    const GameRecord& record() const { return record_; }

private:
    void countNotices(const Screen& screen);
    void watchWindows(const Screen& screen, const Status& status);
    void sampleDay(const Status& status);
    std::string whatHeldBack() const;

    GameRecord record_;
    double firstDay_ = -1;
    bool attackShown_ = false;
    bool attackCounted_ = false;
};

}  // namespace kremnedol::sim
