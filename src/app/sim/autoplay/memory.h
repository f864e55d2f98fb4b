#pragma once

#include <set>
#include <string>

namespace kremnedol::sim {

// What a player remembers between his actions; all of it he saw or did himself.
struct Memory {
    std::set<std::string> ownedSystems{"Dos 5.0"};
    double lastBbsCall = -1;     // the day of the last call
    double lastMissionTry = -1;  // the day offers last came up empty
    int missionTriesToday = 0;
    double installRefused = -1;  // the day an installation was refused for space
    int jobCheckedAt = -1;       // the experience at which the job window was last looked at
    int houseCheckedAt = -1;
    int houseLevel = 1;           // the house he lives in, as he bought it
    bool maskingProgram = false;  // seen in the missions window
    double shopVisit = -1;        // the hour stamp of the last software shop visit
    double hardwareVisit = -1;
    double furnitureVisit = -1;
};

}  // namespace kremnedol::sim
