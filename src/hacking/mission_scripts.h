#pragma once

#include <span>
#include <string>
#include <vector>

namespace kremnedol {

// The six hacking missions as console scripts, one step per second.

enum class StepKind {
    Connect,     // console cleared; "Connecting to " and the target's host
    Say,         // the step's lines
    PersonName,  // "Person name: Mr.Hacker" or "Mr.Lamer", then the password prompt
    Mark,        // a mark appended to the console text
    Failure,     // 1 in 5 the attempt fails; else the step's lines
    Police,      // 1 in the risk number the police catch the player; else the step's lines
    Reward,      // the pay and the step's two lines, the pay after the second
};

// Which risk number a police check uses.
enum class Risk {
    Masked,    // missions 1 to 4: the masking program helps
    Unmasked,  // the last check of the police mission: no help from it
    Deep120,   // the two free missions, first check
    Deep130,   // the two free missions, second check
};

enum class Bonus { None, Login, Antivirus };

struct ScriptStep {
    int tick;
    StepKind kind;
    std::vector<const char*> lines = {};
    Risk risk = Risk::Masked;
};

struct MissionScript {
    int number;  // 1..6, what lastMission records
    int offer;   // the offer that leads to it
    const char* acceptCaption;
    const char* offerText;
    bool paidSoftware;        // the player buys the software (offers 1 to 4)
    const char* connectTail;  // after the host name
    const char* mark;         // what a mark step appends
    int reputationRange;      // reputation grows by Random(range) + 1
    int payBase;
    Bonus bonus;
    std::vector<ScriptStep> steps;

    int lastTick() const { return steps.back().tick; }
};

std::span<const MissionScript> missionScripts();
// The script an offer leads to; nullptr for the offers that bring no task.
const MissionScript* scriptForOffer(int offer);

}  // namespace kremnedol
