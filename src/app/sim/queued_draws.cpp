/*
 * Supplies chance for the runner: every draw first takes the oldest queued value, then falls back
 * to a stream. Own streams are made lazily for each owner name, seeded by mixing the run seed with
 * the name, and they share the one queue. A misfit is kept until the script takes it.
 */
#include "sim/queued_draws.h"

#include <random>
#include <vector>

namespace kremnedol::sim {

// One window's stream; the script's queued draws still come first.
class QueuedDraws::OwnStream : public RandomSource {
public:
    OwnStream(QueuedDraws& queue, std::uint32_t seed) : queue_(queue), stream_(seed) {}
    int Random(int n) override { return queue_.draw(n, stream_); }
    void reseed() override { stream_.reseed(); }

private:
    QueuedDraws& queue_;
    SeededRandom stream_;
};

namespace {

// The same seed for the same run and owner on every machine: seed_seq's mixing is standard.
std::uint32_t ownerSeed(std::uint32_t runSeed, std::string_view owner) {
    // Each character is widened as unsigned, so bytes above 127 mix the same on every platform.
    std::vector<std::uint32_t> words{runSeed};
    for (const char c : owner) words.push_back(static_cast<unsigned char>(c));
    std::seed_seq mixed(words.begin(), words.end());
    std::uint32_t seed = 0;
    mixed.generate(&seed, &seed + 1);
    return seed;
}

}  // namespace

QueuedDraws::QueuedDraws(RandomSource& stream, std::optional<std::uint32_t> ownStreamsSeed)
    : stream_(stream), ownStreamsSeed_(ownStreamsSeed) {}

QueuedDraws::~QueuedDraws() = default;

RandomSource& QueuedDraws::streamFor(std::string_view owner) {
    // Without an own-streams seed, every owner draws from this object and the shared stream.
    if (!ownStreamsSeed_) return *this;
    auto found = ownStreams_.find(owner);
    if (found == ownStreams_.end()) {
        auto own = std::make_unique<OwnStream>(*this, ownerSeed(*ownStreamsSeed_, owner));
        found = ownStreams_.emplace(std::string(owner), std::move(own)).first;
    }
    return *found->second;
}

int QueuedDraws::draw(int n, RandomSource& stream) {
    if (queued_.empty()) return stream.Random(n);
    const int value = queued_.front();
    queued_.pop_front();
    // Random(6) accepts 0 to 5, so a queued 6 is a misfit and the draw yields 0; for n of 0 or
    // less, only 0 fits.
    const int top = n > 0 ? n - 1 : 0;
    if (value < 0 || value > top) {
        if (!misfit_) {
            misfit_ = "the queued draw " + std::to_string(value) + " does not fit Random(" +
                      std::to_string(n) + ")";
        }
        return 0;
    }
    return value;
}

std::optional<std::string> QueuedDraws::takeMisfit() {
    auto misfit = std::move(misfit_);
    misfit_.reset();
    return misfit;
}

}  // namespace kremnedol::sim
