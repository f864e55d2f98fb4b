/*
 * Backs the game's chance with a Mersenne twister: a clock-seeded source reseeds from the clock,
 * while a pinned one keeps one repeatable stream.
 */
#include "ports/random_source.h"

#include <chrono>

namespace kremnedol {

namespace {
std::uint32_t clockSeed() {
    // Only the low 32 bits of the tick count are kept.
    return static_cast<std::uint32_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
}  // namespace

SeededRandom::SeededRandom() : engine_(clockSeed()), pinned_(false) {}

SeededRandom::SeededRandom(std::uint32_t seed) : engine_(seed), pinned_(true) {}

int SeededRandom::Random(int n) {
    if (n <= 0) return 0;
    // For n = 6 this draws evenly from 0..5.
    return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

void SeededRandom::reseed() {
    if (!pinned_) engine_.seed(clockSeed());
}

}  // namespace kremnedol
