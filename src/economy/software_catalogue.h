#pragma once

#include <span>
#include <string>

#include "game_state.h"

namespace kremnedol {

enum class SoftwareGroup { System, Antivirus, Language, Pack };

// One title of the software shop.
struct SoftwareTitle {
    const char* name;       // its text in the list
    int size;               // megabytes
    int level = 0;          // what antivirusLevel or languageLevel becomes
    const char* offerName;  // what the purchase compares and records
    // Appended to its list at a showing when this holds; none: listed from the start.
    bool (*listed)(const GameState& state) = nullptr;
    // Requirements of the purchase.
    int minExperience = 0;
    int systemsRefused = 0;    // 1: not under "Dos 5.0"; 2: neither under "Windows 3.11"
    bool windowsOnly = false;  // antivirus that needs Windows and more than the 386
};

// One list box of the shop with its heading.
struct SoftwareList {
    SoftwareGroup group;
    const char* list;
    const char* headingLabel;
    const char* heading;
    int firstIndex;  // catalogueIndex of its first title
    std::span<const SoftwareTitle> titles;
    int (*price)(const GameState& state, int position);
};

// The four lists in the order they stand in the window.
std::span<const SoftwareList> softwareLists();
const SoftwareList& softwareList(SoftwareGroup group);
// How many of the list's titles are listed from the start.
int initiallyListed(const SoftwareList& list);

}  // namespace kremnedol
