#pragma once

#include <string>

#include "sim/autoplay/screen.h"

namespace kremnedol::sim {

// Everything the main window's panels tell the player, read as numbers and names.
struct Status {
    int money = 0;
    int experience = 0;
    int satiety = 0;
    int energy = 0;
    int comfort = 0;
    int hour = 0;
    double date = 0;  // the day the date panel shows, as a day number
    std::string cpu, ram, cd, modem;
    int hddMb = 0;
    std::string os, language, job;
    int antivirusLevel = 0;  // read off the antivirus kind
    int freeMb = 0;          // the disk less the software on it
    bool connected = false;
    int protection = 0;
    int protectionCap = 0;
    bool ownProgram = false;
    int pirateCds = 0;
    bool cooler = false;

    // Hours since the calendar began: a stamp to tell one game hour from another.
    double hourStamp() const { return date * 24 + hour; }
};

Status readStatus(const Screen& screen);

// "20 Mb", "2,1 Gb" and "SIMM 8 Mb" in megabytes.
int megabytesIn(const std::string& text);

}  // namespace kremnedol::sim
