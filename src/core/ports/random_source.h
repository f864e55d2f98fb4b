#pragma once

#include <cstdint>
#include <random>
#include <string_view>

namespace kremnedol {

// Chance, injected so that tests and the headless runner can fix every draw.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A whole number 0..n-1; 0 for n <= 0 (this also settles draws over a negative range).
    virtual int Random(int n) = 0;
    // Seed afresh from the clock; a deterministic source may ignore it.
    virtual void reseed() = 0;
    // The stream a window (or another owner) draws from. The game has one stream for everyone;
    // a source for tests may give each owner a stream of its own, so that a draw added in one
    // window leaves the chances of the others where they were.
    virtual RandomSource& streamFor(std::string_view) { return *this; }
};

// Mersenne twister. Reseeding takes the wall clock unless the source was pinned to a seed.
class SeededRandom : public RandomSource {
public:
    SeededRandom();                             // seeded from the clock, reseeds from the clock
    explicit SeededRandom(std::uint32_t seed);  // pinned: reseed() keeps the sequence going
    int Random(int n) override;
    void reseed() override;

private:
    std::mt19937 engine_;
    bool pinned_;
};

}  // namespace kremnedol
