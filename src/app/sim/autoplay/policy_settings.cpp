/*
 * Holds two fixed policy presets and finds one by name; the static vector is built on the first
 * call, so pointers returned by findPolicy stay valid afterwards.
 */
#include "sim/autoplay/policy_settings.h"

#include <algorithm>

namespace kremnedol::sim {

const std::vector<PolicySettings>& policies() {
    // For cautious, market false with marketMoneyBelow 0 keeps it out of the market, and
    // hqMissionRisk 1000000 makes own-software missions never worth taking.
    static const std::vector<PolicySettings> kPolicies = {
        {.name = "bold",
         .eatBelow = 35,
         .restBelow = 35,
         .fillUpTo = 85,
         .reserve = 60,
         .upgradeShare = 0.6,
         .missionRisk = 3,
         .hqMissionRisk = 6,
         .fastestModem = 7,
         .market = true,
         .marketMoneyBelow = 3000,
         .copiesPerVisit = 6},
        {.name = "cautious",
         .eatBelow = 60,
         .restBelow = 60,
         .fillUpTo = 95,
         .reserve = 150,
         .upgradeShare = 0.35,
         .missionRisk = 6,
         .hqMissionRisk = 1000000,
         .fastestModem = 3,
         .market = false,
         .marketMoneyBelow = 0,
         .copiesPerVisit = 4},
    };
    return kPolicies;
}

// Exact name match; null for an unknown name.
const PolicySettings* findPolicy(std::string_view name) {
    const auto& all = policies();
    const auto found = std::find_if(all.begin(), all.end(),
                                    [&](const PolicySettings& p) { return p.name == name; });
    return found == all.end() ? nullptr : &*found;
}

}  // namespace kremnedol::sim
