/*
 * Turns the main window's panels into a Status. Counts are the first whole number in a panel's
 * text, gauges are control positions, the date becomes a day number, disk sizes become megabytes
 * and the antivirus kind becomes its place in a fixed list. Every panel is read through the
 * Screen, so a main window that is not open gives zeros and empty names.
 */
#include "sim/autoplay/status.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "calendar.h"

namespace kremnedol::sim {

namespace {

constexpr const char* kMain = "TForm1";

int shown(const Screen& screen, const char* control) {
    return static_cast<int>(numberIn(screen.text(kMain, control)));
}

// "dd.mm.yyyy" as a day number.
double dayOf(const std::string& text) {
    // Shorter text gives 0, which RecordKeeper treats as no date.
    if (text.size() < 10) return 0;
    // The year is read at offset 6, the month at 3 and the day at 0; atoi stops at each dot.
    const CivilDate civil{std::atoi(text.c_str() + 6), std::atoi(text.c_str() + 3),
                          std::atoi(text.c_str())};
    return fromCivil(civil);
}

int antivirusLevelOf(const std::string& kind) {
    static const std::array<const char*, 6> kKinds = {"никакой",    "фиговый :)", "так себе",
                                                      "нормальный", "хороший",    "супер"};
    const auto found = std::find(kKinds.begin(), kKinds.end(), kind);
    // An unknown kind counts as level 0, the same as the first entry.
    return found == kKinds.end() ? 0 : static_cast<int>(found - kKinds.begin());
}

}  // namespace

int megabytesIn(const std::string& text) {
    std::string number;
    for (char c : text) {
        if ((c >= '0' && c <= '9') || c == ',')
            number += c == ',' ? '.' : c;
        else if (!number.empty())
            break;
    }
    const double value = std::atof(number.c_str());
    // Only the first run of digits and commas counts, with the comma as a decimal point: "2,1 Gb"
    // gives 2.1 times 1000 = 2100.
    return static_cast<int>(text.find("Gb") != std::string::npos ? value * 1000 : value);
}

Status readStatus(const Screen& screen) {
    Status s;
    s.money = shown(screen, "lbmoney");
    s.experience = shown(screen, "lbpoints");
    s.satiety = screen.position(kMain, "eda");
    s.energy = screen.position(kMain, "ustal");
    s.comfort = screen.position(kMain, "dom");
    s.hour = shown(screen, "lbtime");
    s.date = dayOf(screen.text(kMain, "lbdate"));
    s.cpu = screen.text(kMain, "pro");
    s.ram = screen.text(kMain, "ram");
    s.cd = screen.text(kMain, "cd");
    s.modem = screen.text(kMain, "modem");
    s.hddMb = megabytesIn(screen.text(kMain, "hdd"));
    s.os = screen.text(kMain, "os");
    s.language = screen.text(kMain, "prog");
    s.job = screen.text(kMain, "lbjobname");
    s.antivirusLevel = antivirusLevelOf(screen.text(kMain, "lbankind"));
    s.freeMb = s.hddMb - shown(screen, "softl");
    s.connected = screen.text(kMain, "lbprn").starts_with("Провайдер");
    const std::string protection = screen.text(kMain, "lbdefk");
    s.protection = static_cast<int>(numberIn(protection));
    const auto slash = protection.rfind('/');
    // "3/10" gives protection 3 and cap 10; with no slash the cap is 0.
    s.protectionCap =
        slash == std::string::npos ? 0 : static_cast<int>(numberIn(protection.substr(slash)));
    s.ownProgram = screen.text(kMain, "lbpris") == "Есть своя прога";
    s.pirateCds = shown(screen, "lbcdleft");
    s.cooler = screen.view(kMain, "coolbut").visible;
    return s;
}

}  // namespace kremnedol::sim
