/*
 * Holds the hardware shop's fixed tables: six groups and the parts on sale. Each group carries its
 * box, its caption, the GameState text field naming the installed part, and a function that writes
 * a part's value into the player's state. Each part points at its group. The two accessors return
 * spans over these static arrays, so callers can walk them to bind controls and keep references
 * that stay valid for the life of the program. A sale goes through the part's group: the shop
 * writes the caption into the installed field, then calls fit with the part's value and extra.
 */
#include "hardware_catalogue.h"

namespace kremnedol {

namespace {

// The multimedia group has one name for the sound cards and the cooler; the cooler is never
// taken out again.
constexpr HardwareCategory kCategories[] = {
    {"GroupBox1", " Процессоры ", &GameState::cpuText,
     [](GameState& s, int level, PartExtra) { s.cpuLevel = level; }},
    {"GroupBox2", " Модемы ", &GameState::modemText,
     [](GameState& s, int speed, PartExtra) { s.modemSpeed = speed; }},
    {"GroupBox3", " Винчестеры ", &GameState::hddText,
     [](GameState& s, int megabytes, PartExtra) {
         // Every disk bought replaces the size outright and also clears spareFlag4.
         s.hddSize = megabytes;
         s.spareFlag4 = false;
     }},
    {"GroupBox4", " Оперативка ", &GameState::ramText,
     [](GameState& s, int megabytes, PartExtra) { s.ramSize = megabytes; }},
    {"GroupBox5", " Сидюки ", &GameState::cdText,
     [](GameState& s, int speed, PartExtra extra) {
         s.cdSpeed = speed;
         // The writer flag follows the last drive bought, so a plain drive bought after a writer
         // sets it back to false.
         s.cdWriter = extra == PartExtra::CdWriter;
     }},
    {"GroupBox6", " Мультимедия ", &GameState::multimediaText,
     [](GameState& s, int, PartExtra extra) {
         // Sound cards pass value 0 and change no field here; only their caption becomes the
         // group's installed name.
         if (extra == PartExtra::Cooler) s.cpuCooler = true;
     }},
};

// These pointers depend on kCategories keeping its declared order; reordering that array would
// move whole blocks of parts into another group.
constexpr const HardwareCategory* kCpu = &kCategories[0];
constexpr const HardwareCategory* kModem = &kCategories[1];
constexpr const HardwareCategory* kDisk = &kCategories[2];
constexpr const HardwareCategory* kRam = &kCategories[3];
constexpr const HardwareCategory* kCd = &kCategories[4];
constexpr const HardwareCategory* kMedia = &kCategories[5];

// m5 stands between m3 and m4 in the window; the stock draws go by the button number.
constexpr HardwarePart kParts[] = {
    {"p2", "Pentium 100", 100, kCpu, 2, PartExtra::None},
    {"p3", "Pentium 166 MMX", 160, kCpu, 3, PartExtra::None},
    {"p4", "Pentium II 266", 250, kCpu, 4, PartExtra::None},
    {"p5", "Pentium II 450", 400, kCpu, 5, PartExtra::None},
    {"p6", "Pentium III 550", 800, kCpu, 6, PartExtra::None},
    {"p7", "AMD Athlon 650", 1500, kCpu, 7, PartExtra::None},
    {"p8", "Pentium III 1000", 3000, kCpu, 8, PartExtra::None},
    {"m1", "ZyXel 9600", 20, kModem, 9600, PartExtra::None},
    {"m2", "GVC 14400", 40, kModem, 14400, PartExtra::None},
    {"m3", "BTC 19200", 80, kModem, 19200, PartExtra::None},
    {"m5", "US Rob. 28800", 120, kModem, 28800, PartExtra::None},
    {"m4", "IDC 33600", 300, kModem, 33600, PartExtra::None},
    {"m6", "ZyXel 56000", 500, kModem, 56000, PartExtra::None},
    {"m7", "IDC 128000", 1000, kModem, 128000, PartExtra::None},
    {"hdd1", "100 Mb", 10, kDisk, 100, PartExtra::None},
    {"hdd2", "500 Mb", 20, kDisk, 500, PartExtra::None},
    {"hdd3", "1 Gb", 40, kDisk, 1000, PartExtra::None},
    {"hdd4", "2,1 Gb", 60, kDisk, 2100, PartExtra::None},
    {"hdd5", "3,6 Gb", 90, kDisk, 3600, PartExtra::None},
    {"hdd6", "4,3 Gb", 120, kDisk, 4300, PartExtra::None},
    {"hdd7", "6,4 Gb", 150, kDisk, 6400, PartExtra::None},
    {"hdd8", "8,4 Gb", 200, kDisk, 8400, PartExtra::None},
    {"hdd9", "12 Gb", 300, kDisk, 12000, PartExtra::None},
    {"hdd10", "17,2 Gb", 500, kDisk, 17200, PartExtra::None},
    {"hdd11", "21 Gb", 1000, kDisk, 21000, PartExtra::None},
    {"hdd12", "30 Gb", 2000, kDisk, 30000, PartExtra::None},
    {"ram1", "SIMM 8 Mb", 20, kRam, 8, PartExtra::None},
    {"ram2", "SDRAM 16 Mb", 40, kRam, 16, PartExtra::None},
    {"ram3", "SDRAM 32 Mb", 60, kRam, 32, PartExtra::None},
    {"ram4", "DIMM 64 Mb", 80, kRam, 64, PartExtra::None},
    {"ram5", "SGRAM 128 Mb", 120, kRam, 128, PartExtra::None},
    {"ram6", "SGRAM 256 Mb", 250, kRam, 256, PartExtra::None},
    {"cd1", "Samsung 8x", 10, kCd, 8, PartExtra::None},
    {"cd2", "Hitachi 16x", 20, kCd, 16, PartExtra::None},
    {"cd3", "ASUS 24x (CD-W)", 30, kCd, 24, PartExtra::CdWriter},
    {"cd4", "Creative 40x (CD-W)", 50, kCd, 40, PartExtra::CdWriter},
    {"mu1", "Creative SB 16", 20, kMedia, 0, PartExtra::None},
    {"mu2", "Creative SB PCI-64", 30, kMedia, 0, PartExtra::None},
    {"mu3", "Охладитель проца", 40, kMedia, 0, PartExtra::Cooler},
    {"mu4", "Firebird 2 + SB Live!", 120, kMedia, 0, PartExtra::None},
};

}  // namespace

// Six entries, in the order the group boxes stand; references into the span stay valid because the
// array is static.
std::span<const HardwareCategory> hardwareCategories() {
    return kCategories;
}

// Forty entries: seven processors, seven modems, twelve disks, six memory parts, four drives and
// four multimedia parts.
std::span<const HardwarePart> hardwareCatalogue() {
    return kParts;
}

}  // namespace kremnedol
