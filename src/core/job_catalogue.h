#pragma once

#include <span>
#include <string>

#include "game_state.h"

namespace kremnedol {

// One of the nine jobs of the job window, with everything the game does with it: what opens it,
// what it pays, what the main window then shows, and how often a working day teaches something.
struct Job {
    const char* button;       // its button in the job window
    const char* caption;      // the button's caption
    bool GameState::*flag;    // set while this job is the one selected
    int experience;           // experience it needs
    int houseLevel;           // house tier it needs
    const char* requirement;  // the requirement caption beside the button
    int salary;               // dollars a week
    const char* title;        // what the job panel shows once it is taken
    const char* payText;      // the weekly pay as the job panel first shows it
    const char* hoverText;    // the pay label while the mouse is over the button
    int firstJobBonus;        // experience for taking it as the first job of the game
    int experienceRollRange;  // the day's experience comes when a roll of 1..range divides by 3
    bool alwaysOpen = false;  // open whatever the experience and the house
};

// In the order of the window, which is also the order in which the daily roll looks for the job.
std::span<const Job> jobCatalogue();

// The hint of a requirement caption: "Требуется минимум 50 единиц опыта."
std::string requirementHint(const Job& job);

// The job whose flag is set, the first in catalogue order; nullptr without a job.
const Job* selectedJob(const GameState& state);

}  // namespace kremnedol
