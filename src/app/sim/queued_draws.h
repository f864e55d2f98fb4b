#pragma once

#include <deque>
#include <optional>
#include <string>

#include "ports/random_source.h"

namespace kremnedol::sim {

// The runner's chance: draws a script has queued come first, in order, then the seeded stream,
// which the queued draws leave where it was. A queued value that does not fit the draw it meets
// is kept as a misfit for the script to report at its line.
class QueuedDraws : public RandomSource {
public:
    explicit QueuedDraws(RandomSource& stream) : stream_(stream) {}

    void queue(int value) { queued_.push_back(value); }
    std::size_t waiting() const { return queued_.size(); }
    // What went wrong with a queued draw since the last call, if anything.
    std::optional<std::string> takeMisfit();

    int Random(int n) override;
    void reseed() override { stream_.reseed(); }

private:
    RandomSource& stream_;
    std::deque<int> queued_;
    std::optional<std::string> misfit_;
};

}  // namespace kremnedol::sim
