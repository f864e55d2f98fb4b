/*
 * Activities that upgrade the player's computer: buying hardware, buying software, and installing
 * the strongest system owned. Each activity's decide runs again and again on the current Seat. It
 * opens its window through inWindow with a lambda that clicks the main form, then takes one step
 * (a click or a selection) before returning. The part and title tables rank each category by
 * order. Memory carries what a visit learnt, such as owned systems and visit dates, to the
 * ...Wanted checks that decide whether an activity starts at all.
 */
#include <algorithm>
#include <array>
#include <set>
#include <utility>
#include <vector>

#include "sim/autoplay/activities.h"

namespace kremnedol::sim {

namespace {

// ---- hardware ------------------------------------------------------------------------------

struct Part {
    // Shop button clicked to buy the part.
    const char* button;
    // The text the status shows for the installed part, which rankOf matches against.
    const char* caption;
    int price;
};

// Each category from the weakest part to the strongest.
const std::vector<Part> kCpus = {{"p2", "Pentium 100", 100},      {"p3", "Pentium 166 MMX", 160},
                                 {"p4", "Pentium II 266", 250},   {"p5", "Pentium II 450", 400},
                                 {"p6", "Pentium III 550", 800},  {"p7", "AMD Athlon 650", 1500},
                                 {"p8", "Pentium III 1000", 3000}};
// The index is the rank, and policy.fastestModem caps how far up the list wishes() may reach.
const std::vector<Part> kModems = {{"m1", "ZyXel 9600", 20},  {"m2", "GVC 14400", 40},
                                   {"m3", "BTC 19200", 80},   {"m5", "US Rob. 28800", 120},
                                   {"m4", "IDC 33600", 300},  {"m6", "ZyXel 56000", 500},
                                   {"m7", "IDC 128000", 1000}};
const std::vector<Part> kDisks = {
    {"hdd1", "100 Mb", 10},    {"hdd2", "500 Mb", 20},   {"hdd3", "1 Gb", 40},
    {"hdd4", "2,1 Gb", 60},    {"hdd5", "3,6 Gb", 90},   {"hdd6", "4,3 Gb", 120},
    {"hdd7", "6,4 Gb", 150},   {"hdd8", "8,4 Gb", 200},  {"hdd9", "12 Gb", 300},
    {"hdd10", "17,2 Gb", 500}, {"hdd11", "21 Gb", 1000}, {"hdd12", "30 Gb", 2000}};
const std::vector<Part> kMemory = {{"ram1", "SIMM 8 Mb", 20},     {"ram2", "SDRAM 16 Mb", 40},
                                   {"ram3", "SDRAM 32 Mb", 60},   {"ram4", "DIMM 64 Mb", 80},
                                   {"ram5", "SGRAM 128 Mb", 120}, {"ram6", "SGRAM 256 Mb", 250}};
const std::vector<Part> kWriters = {{"cd3", "ASUS 24x (CD-W)", 30},
                                    {"cd4", "Creative 40x (CD-W)", 50}};
const Part kCooler = {"mu3", "Охладитель проца", 40};

// How far along its category the installed part is: -1 below the first one.
int rankOf(const std::vector<Part>& parts, const std::string& installed) {
    const auto found = std::find_if(parts.begin(), parts.end(),
                                    [&](const Part& p) { return installed == p.caption; });
    // A caption not in the list also gives -1, so every listed part counts as stronger.
    return found == parts.end() ? -1 : static_cast<int>(found - parts.begin());
}

int rankByMegabytes(const std::vector<Part>& parts, int megabytes) {
    int rank = -1;
    // Keeps the last index whose size is not above the installed size.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (megabytesIn(parts[i].caption) <= megabytes) rank = static_cast<int>(i);
    }
    return rank;
}

// The parts worth buying now, most wanted first, each the strongest the budget allows. Early on
// the money goes into a disk for software packs and a modem for the Internet; the rest of the
// computer waits until the money is there.
std::vector<Part> wishes(const Status& s, const PolicySettings& policy, int money) {
    const int spare = money - policy.reserve;
    // spare is what lies above the reserve, and budget is the upgrade share of it. When money is
    // below the reserve both are negative and nothing priced can fit.
    const int budget = static_cast<int>(spare * policy.upgradeShare);
    std::vector<Part> wanted;
    const auto strongest = [&](const std::vector<Part>& parts, int installed, int limit,
                               int within) {
        // Walks down from the highest allowed index to just above the installed one and takes the
        // first part within the limit. With a CPU at rank 2 and 900 to spend, 3000 and 1500 fail
        // and the Pentium III 550 at 800 is taken.
        for (int i = std::min(limit, static_cast<int>(parts.size())) - 1; i > installed; --i) {
            if (parts[static_cast<std::size_t>(i)].price <= within) {
                wanted.push_back(parts[static_cast<std::size_t>(i)]);
                return;
            }
        }
    };
    const int diskRank = rankByMegabytes(kDisks, s.hddMb);
    // A nearly full disk may take up to 40 even when the upgrade share is smaller: with budget 0
    // and spare 100, the limit is 40, which reaches the 1 Gb disk.
    if (s.freeMb < 150) strongest(kDisks, diskRank, 12, std::max(budget, std::min(spare, 40)));
    // A limit of 1 allows only the first modem, paid from the whole spare rather than the share.
    if (s.experience >= 180 && s.modem == "N/A") strongest(kModems, -1, 1, spare);
    // Below reserve plus 400, only the disk and first modem above can be wished for.
    if (money < policy.reserve + 400) return wanted;
    if (rankOf(kWriters, s.cd) < 0) strongest(kWriters, -1, 1, budget);
    strongest(kMemory, rankByMegabytes(kMemory, megabytesIn(s.ram)), 6, budget);
    strongest(kCpus, rankOf(kCpus, s.cpu), 7, budget);
    // Gets half the budget.
    strongest(kModems, rankOf(kModems, s.modem), policy.fastestModem, budget / 2);
    // A disk may be wished for a second time here. tried_ in BuyHardware keeps it from being
    // clicked twice.
    if (s.hddMb < 1000) strongest(kDisks, diskRank, 12, budget);
    if (!s.cooler && s.language != "N/A" && kCooler.price <= budget) wanted.push_back(kCooler);
    return wanted;
}

class BuyHardware : public Activity {
public:
    explicit BuyHardware(const PolicySettings& policy) : policy_(policy) {}

private:
    void decide(const Seat& seat) override {
        const Screen& s = seat.screen;
        const auto open = [&] {
            seat.memory.hardwareVisit = seat.status.date;
            click("TForm1", "sbupg");
        };
        if (!inWindow(s, "TForm5", open)) return;
        // Wishes are recomputed on every call from the money shown in the shop window.
        const int money = static_cast<int>(numberIn(s.text("TForm5", "stmon")));
        for (const Part& part : wishes(seat.status, policy_, money)) {
            // Each button is tried at most once per activity, usable or not. When no untried
            // usable wish remains, the shop is left.
            if (tried_.insert(part.button).second && s.usable("TForm5", part.button)) {
                click("TForm5", part.button);
                return;
            }
        }
        click("TForm5", "sbexit");
    }

    const PolicySettings& policy_;
    std::set<std::string> tried_;
};

// ---- software ------------------------------------------------------------------------------

struct Title {
    const char* name;
    int level;
    int experience;    // needed to buy it
    int lowestSystem;  // the weakest system it allows, by rank
    bool needsPentium;
};

const std::vector<std::string> kSystems = {"Dos 5.0",        "Windows 3.11", "Windows 95",
                                           "Windows NT 4.0", "Windows 98",   "Windows 2000"};
// Free megabytes each system needs before wantedSystem buys it, indexed by system rank.
const std::array<int, 6> kSystemSizes = {2, 20, 100, 300, 500, 1000};

int systemRank(const std::string& name) {
    const auto found = std::find(kSystems.begin(), kSystems.end(), name);
    return found == kSystems.end() ? -1 : static_cast<int>(found - kSystems.begin());
}

// Antivirus titles and languages, strongest first.
const std::vector<Title> kAntiviruses = {{"AVP", 4, 0, 1, true},
                                         {"Norton Antivirus", 3, 0, 1, true},
                                         {"DrWeb 4.03", 2, 0, 0, false},
                                         {"Aidstest", 1, 0, 0, false}};
const std::vector<Title> kLanguages = {
    {"C++", 6, 500, 2, true},    {"Delphi 4.0", 5, 300, 2, true}, {"Visual Basic", 4, 150, 1, true},
    {"TP 7.0", 3, 70, 0, false}, {"TP 5.5", 2, 30, 0, false},     {"Fortran", 1, 0, 0, false}};

int languageLevel(const std::string& name) {
    const auto found = std::find_if(kLanguages.begin(), kLanguages.end(),
                                    [&](const Title& t) { return name == t.name; });
    return found == kLanguages.end() ? 0 : found->level;
}

// A title worth having: stronger than what is installed, allowed now, and never one that would
// leave the player without a system he could install after viruses ate his.
bool titleFits(const Title& t, const Status& s, int installedLevel, const Memory& memory) {
    const bool windowsOwned =
        std::any_of(memory.ownedSystems.begin(), memory.ownedSystems.end(),
                    [](const std::string& os) { return systemRank(os) >= 2; });
    // A title that needs Windows also requires an owned system of rank 2 or more. The Pentium test
    // rejects only the 386DX-44.
    return t.level > installedLevel && s.experience >= t.experience &&
           systemRank(s.os) >= t.lowestSystem && (!t.needsPentium || s.cpu != "386DX-44") &&
           (t.lowestSystem == 0 || windowsOwned);
}

struct Purchase {
    const char* list;
    std::string row;
};

class BuySoftware : public Activity {
public:
    explicit BuySoftware(const PolicySettings& policy) : policy_(policy) {}

private:
    void decide(const Seat& seat) override {
        const Screen& s = seat.screen;
        const auto open = [&] {
            seat.memory.shopVisit = seat.status.hourStamp();
            click("TForm1", "sbbuy");
            click("TForm1", "psoft");
            wait(100);
        };
        if (!inWindow(s, "TForm3", open)) return;
        noteRefusals(seat);
        // A non-empty Label7 ends the visit, as does having nothing left to select or buy.
        if (!s.text("TForm3", "Label7").empty() || !buyNext(seat)) click("TForm3", "sbexit");
    }

    void noteRefusals(const Seat& seat) {
        const Screen& s = seat.screen;
        // clicked_ is what the previous call bought. Its result shows only now, so owned systems
        // and finished lists are noted here.
        const bool system = std::string(clicked_.list) == "list";
        if (system && (s.saw("Есть уже!!!") || s.saw("Купил!!!"))) {
            seat.memory.ownedSystems.insert(clicked_.row);
        }
        // Running short of money or disk space stops pack buying for the rest of this activity.
        if (s.saw("Денег мало!!!") || s.saw("Места на винте")) packsDone_ = true;
        // The panel shows a new antivirus or language only at the next hour: one a visit.
        if (s.saw("Купил!!!")) tried_.insert(clicked_.list);
        clicked_ = {"", ""};
    }

    // Buys the selected title when its price suits, then selects the next one worth buying.
    bool buyNext(const Seat& seat) {
        const Screen& s = seat.screen;
        const int money = static_cast<int>(numberIn(s.text("TForm3", "lbmon")));
        // Buying takes two calls: one selects a row and stores it in selected_, and the next reads
        // the price from Label9 and clicks buy.
        if (!selected_.row.empty()) {
            const Purchase selected = std::exchange(selected_, Purchase{"", ""});
            const int price = static_cast<int>(numberIn(s.text("TForm3", "Label9")));
            const bool pack = std::string(selected.list) == "list4";
            // Packs must also leave the saving goal. With reserve 200, goal 1000, money 1300 and
            // price 150, 1150 falls short of 1200, so packs stop.
            const int kept = policy_.reserve + (pack ? savingGoal(seat) : 0);
            if (money - price >= kept && s.usable("TForm3", "sbbuy")) {
                click("TForm3", "sbbuy");
                clicked_ = selected;
                return true;
            }
            if (std::string(selected.list) == "list4") packsDone_ = true;
        }
        const auto next = nextPurchase(seat, money);
        if (!next) return false;
        const auto rows = s.view("TForm3", next->list).items;
        const auto row = std::find(rows.begin(), rows.end(), next->row);
        if (row == rows.end() || !s.usable("TForm3", next->list)) return false;
        selected_ = *next;
        act(std::string("select TForm3 ") + next->list + ' ' + std::to_string(row - rows.begin()));
        return true;
    }

    std::optional<Purchase> nextPurchase(const Seat& seat, int money) {
        const Status& st = seat.status;
        const Screen& s = seat.screen;
        const int free = static_cast<int>(numberIn(s.text("TForm3", "stfree")));
        // Preference order: a better system, then antivirus, language, hacker protection, then
        // packs.
        if (const auto os = wantedSystem(seat, money, free)) return os;
        for (const Title& t : kAntiviruses) {
            // tried_ holds title names, so each title is offered once. It also holds list names,
            // added after a purchase, so no second title from that list is tried.
            if (!tried_.contains("list2") && titleFits(t, st, st.antivirusLevel, seat.memory) &&
                tried_.insert(t.name).second) {
                return Purchase{"list2", t.name};
            }
        }
        for (const Title& t : kLanguages) {
            if (!tried_.contains("list3") &&
                titleFits(t, st, languageLevel(st.language), seat.memory) &&
                tried_.insert(t.name).second) {
                return Purchase{"list3", t.name};
            }
        }
        if (st.protection < st.protectionCap && tried_.insert("protection").second) {
            return Purchase{"list4", "Защита от хакеров"};
        }
        const int kept = policy_.reserve + savingGoal(seat);
        // At most 300 packs per activity. Each needs 10 free megabytes and must leave the reserve
        // and saving goal after 5 is taken off.
        if (!packsDone_ && packs_ < 300 && free >= 10 && money - 5 >= kept) {
            ++packs_;
            return Purchase{"list4", "Мало софта"};
        }
        return std::nullopt;
    }

    std::optional<Purchase> wantedSystem(const Seat& seat, int money, int free) {
        const auto listed = seat.screen.view("TForm3", "list").items;
        // bestOwned never goes below 0, so a row ranked higher is at least 1, and kSystemSizes is
        // never indexed with -1.
        const int installed = std::max(systemRank(seat.status.os), bestOwned(seat.memory));
        for (auto it = listed.rbegin(); it != listed.rend(); ++it) {
            const int rank = systemRank(*it);
            // Reading up from the bottom of the list, the first row that is not above what is
            // held, or is unknown, ends the search.
            if (rank <= installed) break;
            if (free >= kSystemSizes[static_cast<std::size_t>(rank)] &&
                money > policy_.reserve * 2 && !seat.memory.ownedSystems.contains(*it) &&
                tried_.insert(*it).second) {
                return Purchase{"list", *it};
            }
        }
        return std::nullopt;
    }

    static int bestOwned(const Memory& memory) {
        int best = 0;
        for (const std::string& os : memory.ownedSystems) best = std::max(best, systemRank(os));
        return best;
    }

    const PolicySettings& policy_;
    bool packsDone_ = false;
    int packs_ = 0;
    Purchase selected_{"", ""};
    Purchase clicked_{"", ""};
    std::set<std::string> tried_;
};

// ---- installation --------------------------------------------------------------------------

// The strongest owned system the installed software lets on the disk.
std::string bestInstallable(const Status& s, const Memory& memory) {
    const int language = languageLevel(s.language);
    std::string best;
    for (const std::string& os : memory.ownedSystems) {
        const int rank = systemRank(os);
        const bool blocked =
            (rank == 0 && (language >= 4 || s.antivirusLevel >= 3)) || (rank == 1 && language >= 5);
        // best starts empty, with rank -1, so any unblocked owned system beats it. The result
        // stays empty when none qualifies.
        if (!blocked && rank > systemRank(best)) best = os;
    }
    return best;
}

class InstallBestSystem : public Activity {
    void decide(const Seat& seat) override {
        const Screen& s = seat.screen;
        if (!inWindow(s, "TForm4", [&] { click("TForm1", "sbsoft"); })) return;
        const auto rows = s.view("TForm4", "list").items;
        seat.memory.ownedSystems.insert(rows.begin(), rows.end());
        // Lack of space blocks installing for the rest of that date.
        if (s.saw("Места мало!!!")) seat.memory.installRefused = seat.status.date;
        const std::string target = bestInstallable(seat.status, seat.memory);
        const auto row = std::find(rows.begin(), rows.end(), target);
        // Only one install is started per activity. Otherwise the window is left, or, when exit is
        // not yet usable, the activity waits and looks again.
        if (started_ || row == rows.end() || target == seat.status.os ||
            seat.memory.installRefused == seat.status.date) {
            if (s.usable("TForm4", "bexit"))
                click("TForm4", "bexit");
            else
                wait(1000);
            return;
        }
        started_ = true;
        act("select TForm4 list " + std::to_string(row - rows.begin()));
        click("TForm4", "binst");
        wait(8100);
    }

    bool started_ = false;
};

}  // namespace

bool hardwareWanted(const Seat& seat, const PolicySettings& policy) {
    // One hardware visit per date, and only when some part is wished for at the money in the
    // status.
    return seat.memory.hardwareVisit != seat.status.date &&
           !wishes(seat.status, policy, seat.status.money).empty();
}

ActivityPtr buyHardware(const PolicySettings& policy) {
    return std::make_unique<BuyHardware>(policy);
}

bool softwareWanted(const Seat& seat, const PolicySettings& policy) {
    const Status& s = seat.status;
    // Shop visits happen only from hour 9 to 21, at least 6 hour stamps apart, and with at least 5
    // above the reserve.
    return s.hour >= 9 && s.hour <= 21 && s.hourStamp() - seat.memory.shopVisit >= 6 &&
           s.money - 5 >= policy.reserve;
}

ActivityPtr buySoftware(const PolicySettings& policy) {
    return std::make_unique<BuySoftware>(policy);
}

bool betterSystemOwned(const Seat& seat) {
    const std::string best = bestInstallable(seat.status, seat.memory);
    // With no system installed ("N/A", rank -1), any installable owned system counts as better.
    return seat.memory.installRefused != seat.status.date && !best.empty() &&
           (seat.status.os == "N/A" || systemRank(best) > systemRank(seat.status.os));
}

ActivityPtr installBestSystem() {
    return std::make_unique<InstallBestSystem>();
}

}  // namespace kremnedol::sim
