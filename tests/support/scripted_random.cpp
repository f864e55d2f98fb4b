/*
 * Hands out scripted draws in order from a queue kept for each range, and logs every range asked
 * for. For example, on(40, {12, 3}) followed by three Random(40) calls gives 12, 3 and then 0.
 */
#include "scripted_random.h"

#include <stdexcept>
#include <string>

namespace kremnedol::testing {

ScriptedRandom& ScriptedRandom::on(int range, std::initializer_list<int> values) {
    for (int v : values) {
        // With a positive range the values must lie in [0, range). With a range of zero or less,
        // only negative values are turned away.
        if (v < 0 || (range > 0 && v >= range)) {
            throw std::logic_error("scripted draw " + std::to_string(v) + " outside Random(" +
                                   std::to_string(range) + ")");
        }
        queued_[range].push_back(v);
    }
    return *this;
}

int ScriptedRandom::Random(int n) {
    ranges.push_back(n);
    auto it = queued_.find(n);
    if (it == queued_.end() || it->second.empty()) return 0;
    const int v = it->second.front();
    it->second.pop_front();
    return v;
}

}  // namespace kremnedol::testing
