#include "sim/autoplay/autoplayer.h"

namespace kremnedol::sim {

std::optional<std::string> Autoplayer::nextLine() {
    const auto line = decide();
    if (line && script_) *script_ << *line << '\n';
    return line;
}

std::optional<std::string> Autoplayer::decide() {
    if (over_) return std::nullopt;
    screen_.look();
    const Status status = readStatus(screen_);
    record_.observe(screen_, status);
    // Questions come at any time (a login found in a mission, a better antivirus): a player
    // takes what is offered.
    if (!started_) {
        started_ = true;
        return "answer yes";
    }
    const bool finished = record_.won() && !screen_.showing("TForm21");
    if (finished || record_.days() >= days_) {
        over_ = true;
        return std::nullopt;
    }
    return policy_.next(screen_, status);
}

}  // namespace kremnedol::sim
