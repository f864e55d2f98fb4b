#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "ports/random_source.h"

namespace kremnedol::sim {

// The runner's chance: draws a script has queued come first, in order, whoever asks, then the
// seeded stream, which the queued draws leave where it was. A queued value that does not fit the
// draw it meets is kept as a misfit for the script to report at its line.
// With own streams every window draws from a stream of its own, seeded from the run's seed and
// the window's name, and the clock and the main window keep `stream`: a draw added in one window
// shifts no other window's chances.
class QueuedDraws : public RandomSource {
public:
    QueuedDraws(RandomSource& stream, std::optional<std::uint32_t> ownStreamsSeed);
    ~QueuedDraws() override;

    void queue(int value) { queued_.push_back(value); }
    std::size_t waiting() const { return queued_.size(); }
    // What went wrong with a queued draw since the last call, if anything.
    std::optional<std::string> takeMisfit();

    int Random(int n) override { return draw(n, stream_); }
    void reseed() override { stream_.reseed(); }
    RandomSource& streamFor(std::string_view owner) override;

private:
    class OwnStream;

    int draw(int n, RandomSource& stream);

    RandomSource& stream_;
    std::optional<std::uint32_t> ownStreamsSeed_;
    std::map<std::string, std::unique_ptr<OwnStream>, std::less<>> ownStreams_;
    std::deque<int> queued_;
    std::optional<std::string> misfit_;
};

}  // namespace kremnedol::sim
