#pragma once

#include <array>
#include <span>
#include <string>

#include "game_state.h"

namespace kremnedol {

// What a part is besides its group's value.
enum class PartExtra { None, CdWriter, Cooler };

// A group of the hardware shop: its box caption, the installed part's name in GameState and
// what a part of the group sets besides that name.
struct HardwareCategory {
    const char* box;    // group box control
    const char* title;  // its caption
    std::string GameState::*installed;
    void (*fit)(GameState& state, int value, PartExtra extra);
};

// One part on sale: the button's caption is the part's name.
struct HardwarePart {
    const char* button;
    const char* caption;
    int price;
    const HardwareCategory* category;
    int value;  // cpuLevel, modemSpeed, hddSize in Mb, ramSize in Mb or cdSpeed
    PartExtra extra;
};

// The groups in the order they stand in the window.
std::span<const HardwareCategory> hardwareCategories();
// The 40 parts, group by group, in the order they stand in the window.
std::span<const HardwarePart> hardwareCatalogue();

}  // namespace kremnedol
