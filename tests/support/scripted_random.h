#pragma once

#include <deque>
#include <map>
#include <vector>

#include "ports/random_source.h"

namespace kremnedol::testing {

// Draws answered from per-range queues: on(40, {12}) makes the next Random(40) return 12.
// A draw with nothing queued returns 0, which keeps most chances from firing.
class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom& on(int range, std::initializer_list<int> values);
    int Random(int n) override;
    void reseed() override { ++reseeds; }

    std::vector<int> ranges;  // every draw's range, in order
    int reseeds = 0;

private:
    std::map<int, std::deque<int>> queued_;
};

}  // namespace kremnedol::testing
