/*
 * Holds the shop's fixed catalogue: four lists of titles, each with its control names, heading,
 * first catalogue index and a price function, plus lookups by group. A list shows its titles up to
 * the first one that has a listed condition; the shop model starts from the count initiallyListed
 * gives and later appends conditional titles while their conditions hold on the game state.
 * Systems, antivirus and languages take their prices from the game state, and soft packs take
 * theirs from a fixed table.
 */
#include "software_catalogue.h"

#include <algorithm>
#include <array>

namespace kremnedol {

namespace {

constexpr Date kApril1st1999 = 36251;
constexpr Date kMay1st1999 = 36281;
constexpr Date kMay31st1999 = 36311;

// A machine counts as having a CD drive whenever cdSpeed is positive; zero means none.
bool hasCd(const GameState& s) {
    return s.cdSpeed > 0;
}

// Only the first system is listed from the start. Each later one needs a higher cpuLevel, more RAM
// and a CD drive, and the last three also need currentDate past the named constant.
constexpr SoftwareTitle kSystems[] = {
    {.name = "Windows 3.11", .size = 20, .offerName = "Windows 3.11"},
    {.name = "Windows 95",
     .size = 100,
     .offerName = "Windows 95",
     .listed = [](const GameState& s) { return s.cpuLevel > 1 && s.ramSize > 7 && hasCd(s); }},
    {.name = "Windows NT 4.0",
     .size = 300,
     .offerName = "Windows NT 4.0",
     .listed =
         [](const GameState& s) {
             return s.cpuLevel > 2 && s.ramSize >= 16 && hasCd(s) && s.currentDate > kApril1st1999;
         }},
    {.name = "Windows 98",
     .size = 500,
     .offerName = "Windows 98",
     .listed =
         [](const GameState& s) {
             return s.cpuLevel > 2 && s.ramSize >= 32 && hasCd(s) && s.currentDate > kMay1st1999;
         }},
    {.name = "Windows 2000",
     .size = 1000,
     .offerName = "Windows 2000",
     .listed =
         [](const GameState& s) {
             return s.cpuLevel > 3 && s.ramSize >= 32 && hasCd(s) && s.currentDate > kMay31st1999;
         }},
};

// None of the antivirus titles has a condition, so all four are listed from the start. Level rises
// by one per title, and take copies it into antivirusLevel, which keepsBetterAntivirus compares
// against.
constexpr SoftwareTitle kAntivirus[] = {
    {.name = "Aidstest", .size = 2, .level = 1, .offerName = "Aidstest"},
    {.name = "DrWeb 4.03", .size = 5, .level = 2, .offerName = "DrWeb 4.03"},
    {.name = "Norton Antivirus",
     .size = 10,
     .level = 3,
     .offerName = "Norton Antivirus",
     .windowsOnly = true},
    {.name = "AVP", .size = 15, .level = 4, .offerName = "AVP", .windowsOnly = true},
};

// The first three languages are always listed and are held back only by minExperience. The last
// three appear in order as the system and machine allow, and systemsRefused counts how many
// entries of kOldSystems, from its start, refuse them.
constexpr SoftwareTitle kLanguages[] = {
    {.name = "Fortran", .size = 1, .level = 1, .offerName = "Fortran"},
    {.name = "TP 5.5", .size = 5, .level = 2, .offerName = "TP 5.5", .minExperience = 30},
    {.name = "TP 7.0", .size = 15, .level = 3, .offerName = "TP 7.0", .minExperience = 70},
    {.name = "Visual Basic",
     .size = 20,
     .level = 4,
     .offerName = "Visual Basic",
     .listed = [](const GameState& s) { return s.osText != "Dos 5.0"; },
     .minExperience = 150,
     .systemsRefused = 1},
    {.name = "Delphi 4.0",
     .size = 190,
     .level = 5,
     .offerName = "Delphi 4.0",
     .listed =
         [](const GameState& s) {
             return s.cpuLevel > 1 && s.ramSize > 7 && hasCd(s) && s.osLevel > 2;
         },
     .minExperience = 300,
     .systemsRefused = 2},
    {.name = "C++",
     .size = 210,
     .level = 6,
     .offerName = "C++",
     .listed =
         [](const GameState& s) {
             return s.cpuLevel > 2 && s.ramSize > 15 && hasCd(s) && s.osLevel > 2;
         },
     .minExperience = 500,
     .systemsRefused = 2},
};

// Every soft pack is recorded as "softa"; the protection goes by its own name.
constexpr SoftwareTitle kPacks[] = {
    {.name = "Мало софта", .size = 10, .offerName = "softa"},
    {.name = "Немного софта", .size = 30, .offerName = "softa"},
    {.name = "Нормально софта", .size = 80, .offerName = "softa"},
    {.name = "Много софта", .size = 200, .offerName = "softa"},
    {.name = "Защита от хакеров", .size = 10, .offerName = "Защита от хакеров"},
};

// Prices of the four soft packs by position. The fifth row, the protection, takes protectionPrice
// instead.
constexpr std::array<int, 4> kPackPrices{5, 10, 20, 35};

// firstIndex follows from the lengths of the lists before it: 5 systems give 5, plus 4 antivirus
// titles give 9, plus 6 languages give 15. The order here is the window order that softwareLists
// returns.
const SoftwareList kLists[] = {
    {SoftwareGroup::System, "list", "Label1", "Операционки", 0, kSystems,
     [](const GameState& s, int i) { return s.osPrices[i]; }},
    {SoftwareGroup::Antivirus, "list2", "Label2", "Антивирусы", 5, kAntivirus,
     [](const GameState& s, int i) { return s.antivirusPrices[i]; }},
    {SoftwareGroup::Language, "list3", "Label3", "Программинг", 9, kLanguages,
     [](const GameState& s, int i) { return s.languagePrices[i]; }},
    {SoftwareGroup::Pack, "list4", "Label4", "Софт", 15, kPacks,
     [](const GameState& s, int i) {
         // Positions 0 to 3 read kPackPrices, so position 2 costs 20; position 4 is the
         // protection.
         return i < static_cast<int>(kPackPrices.size()) ? kPackPrices[i] : s.protectionPrice;
     }},
};

}  // namespace

std::span<const SoftwareList> softwareLists() {
    return kLists;
}

const SoftwareList& softwareList(SoftwareGroup group) {
    // Each SoftwareGroup value has one entry in kLists, so the search always finds a list.
    return *std::find_if(std::begin(kLists), std::end(kLists),
                         [group](const SoftwareList& list) { return list.group == group; });
}

int initiallyListed(const SoftwareList& list) {
    // Gives the number of titles before the first conditional one; a list with no condition, such
    // as the antivirus list, yields its full size of 4.
    const auto conditional = std::find_if(list.titles.begin(), list.titles.end(),
                                          [](const SoftwareTitle& t) { return t.listed; });
    return static_cast<int>(conditional - list.titles.begin());
}

}  // namespace kremnedol
