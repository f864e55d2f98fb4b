#include "sim/queued_draws.h"

namespace kremnedol::sim {

int QueuedDraws::Random(int n) {
    if (queued_.empty()) return stream_.Random(n);
    const int value = queued_.front();
    queued_.pop_front();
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
