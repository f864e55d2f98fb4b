#pragma once

#include <ostream>

#include "sim/autoplay/policy.h"
#include "sim/autoplay/record_keeper.h"
#include "sim/line_source.h"

namespace kremnedol::sim {

// The lines of a game that plays itself: each one decided by the policy from the screen, written
// down by the record keeper, and, when asked, copied out as a script that replays the game.
class Autoplayer : public LineSource {
public:
    Autoplayer(Screen& screen, const PolicySettings& policy, int days, RecordKeeper& record,
               std::ostream* script)
        : screen_(screen), policy_(policy), days_(days), record_(record), script_(script) {}

    std::optional<std::string> nextLine() override;

private:
    std::optional<std::string> decide();

    Screen& screen_;
    Policy policy_;
    int days_;
    RecordKeeper& record_;
    std::ostream* script_;
    bool started_ = false;
    bool over_ = false;
};

}  // namespace kremnedol::sim
