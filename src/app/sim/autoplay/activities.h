#pragma once

#include <string>

#include "sim/autoplay/activity.h"
#include "sim/autoplay/policy_settings.h"

namespace kremnedol::sim {

// The windows the game opens by itself: rank notices, the completion, a virus attack, the
// automatic scan. Null when none of them waits for the player.
ActivityPtr answerTheGame(const Screen& screen);

// Needs.
ActivityPtr eat(const PolicySettings& policy);
ActivityPtr relax(const PolicySettings& policy);

// Career and home.
bool betterJobMayBeOpen(const Seat& seat);
ActivityPtr takeBestJob();
bool homeWanted(const Seat& seat, const PolicySettings& policy);
// Money put by for the house the next job needs; software packs do not touch it.
int savingGoal(const Seat& seat);
ActivityPtr improveHome(const PolicySettings& policy);

// The computer.
bool hardwareWanted(const Seat& seat, const PolicySettings& policy);
ActivityPtr buyHardware(const PolicySettings& policy);
bool softwareWanted(const Seat& seat, const PolicySettings& policy);
ActivityPtr buySoftware(const PolicySettings& policy);
bool betterSystemOwned(const Seat& seat);
ActivityPtr installBestSystem();

// The hacker's world.
ActivityPtr press(const std::string& window, const std::string& control);
ActivityPtr connect(const PolicySettings& policy);
bool bbsWorthCalling(const Seat& seat, const PolicySettings& policy);
ActivityPtr callBbs();
ActivityPtr write(bool protection);
bool missionWorthTrying(const Seat& seat, const PolicySettings& policy);
ActivityPtr takeMission(const PolicySettings& policy);

// Piracy.
ActivityPtr copyDiscs(const PolicySettings& policy);
ActivityPtr sellAtMarket(const PolicySettings& policy);

}  // namespace kremnedol::sim
