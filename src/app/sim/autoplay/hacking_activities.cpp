/*
 * Activities for the online side of the game: pressing one control, connecting through the
 * cheapest provider, a daily BBS call, writing a program and taking missions, with the checks that
 * tell the policy when a call or mission is worth starting. Each activity opens its window through
 * inWindow, then on every decide reads the screen and emits clicks, keys or waits. One-shot flags
 * such as chosen_, called_ and accepted_ keep a step from repeating across calls. CallBbs and
 * TakeMission write the shared Memory (call date, masking program, empty offers) that
 * bbsWorthCalling and missionWorthTrying read back at the next choice.
 */
#include <algorithm>

#include "provider_catalogue.h"
#include "rounding.h"
#include "sim/autoplay/activities.h"

namespace kremnedol::sim {

namespace {

// True when any line of the window's Memo1 contains part; an empty memo gives false.
bool memoHas(const Screen& s, const char* window, std::string_view part) {
    const auto lines = s.view(window, "Memo1").items;
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

class Press : public Activity {
public:
    Press(std::string window, std::string control)
        : window_(std::move(window)), control_(std::move(control)) {}

private:
    void decide(const Seat& seat) override {
        // Clicks at most once, and only after the control becomes usable; until then each decide
        // does nothing.
        if (done_ || !seat.screen.usable(window_, control_)) return;
        done_ = true;
        click(window_, control_);
    }

    std::string window_;
    std::string control_;
    bool done_ = false;
};

class Connect : public Activity {
public:
    explicit Connect(const PolicySettings& policy) : policy_(policy) {}

private:
    void decide(const Seat& seat) override {
        const Screen& s = seat.screen;
        const auto open = [&] {
            click("TForm1", "minternet");
            click("TForm1", "mprovider");
        };
        if (!inWindow(s, "TForm17", open)) return;
        const auto feeOf = [&](const ProviderEntry& p) {
            return numberIn(s.text("TForm17", p.feeLabel));
        };
        // Every provider's fee label is read on each decide; with fees 40, 25, 60 the second wins,
        // and on a tie the first listed stays.
        const auto cheapest = std::min_element(
            kProviders.begin(), kProviders.end(),
            [&](const ProviderEntry& a, const ProviderEntry& b) { return feeOf(a) < feeOf(b); });
        const int fee = static_cast<int>(feeOf(*cheapest));
        // Connects only if the cheapest fee still leaves the policy reserve: money 100, fee 30,
        // reserve 60 connects, money 80 does not.
        if (!chosen_ && seat.status.money - fee >= policy_.reserve) {
            chosen_ = true;
            click("TForm17", cheapest->button);
            click("TForm17", "sbcon");
        }
        // Reached on every decide, whether or not a provider was chosen.
        click("TForm17", "SpeedButton1");
    }

    const PolicySettings& policy_;
    bool chosen_ = false;
};

// One call a day: upload for experience, and download while the masking program or a better
// antivirus may still be found there.
class CallBbs : public Activity {
    void decide(const Seat& seat) override {
        const Screen& s = seat.screen;
        if (s.showing("TForm7")) {
            inBbs(seat);
            return;
        }
        const auto open = [&] {
            // The date is stamped as the window is opened, so bbsWorthCalling refuses a second
            // call that date even if this one never gets through.
            seat.memory.lastBbsCall = seat.status.date;
            click("TForm1", "sbbbs");
        };
        if (!inWindow(s, "TForm8", open)) return;
        if (!called_ && s.usable("TForm8", "sbcall")) {
            called_ = true;
            click("TForm8", "sbcall");
        } else if (s.usable("TForm8", "sbexit")) {
            click("TForm8", "sbexit");
        } else {
            wait(500);
        }
    }

    void inBbs(const Seat& seat) {
        const Screen& s = seat.screen;
        // With no operating system it hangs up at once.
        if (seat.status.os == "N/A" && s.usable("TForm7", "sbdisc")) {
            click("TForm7", "sbdisc");
            return;
        }
        // Answers n to the redial prompt only while Label1 is empty and the files control is not
        // usable, that is, while no connection came through.
        if (memoHas(s, "TForm7", "Redial (Y/N)?") && s.text("TForm7", "Label1").empty() &&
            !s.usable("TForm7", "sbfiles")) {
            act("key TForm7 n");
            return;
        }
        if (!s.usable("TForm7", "sbfiles")) {
            wait(2000);
            return;
        }
        // From here the order is fixed: enter files (f), upload once (u), download at most once
        // (d), then disconnect, one step per decide.
        if (!inFiles_) {
            inFiles_ = true;
            act("key TForm7 f");
            return;
        }
        if (!uploaded_ && s.usable("TForm7", "sbzal")) {
            uploaded_ = true;
            act("key TForm7 u");
            return;
        }
        // E.g. experience 150, antivirus level 3, no masking program: no download; experience 200
        // without masking wants one.
        const bool wantDownload = (!seat.memory.maskingProgram && seat.status.experience >= 200) ||
                                  seat.status.antivirusLevel < 3;
        // A download also needs more than 300 free megabytes.
        if (wantDownload && !downloaded_ && seat.status.freeMb > 300 &&
            s.usable("TForm7", "sbzabr")) {
            downloaded_ = true;
            act("key TForm7 d");
            return;
        }
        click("TForm7", "sbdisc");
    }

    bool called_ = false;
    bool inFiles_ = false;
    bool uploaded_ = false;
    bool downloaded_ = false;
};

class Write : public Activity {
public:
    explicit Write(bool protection) : protection_(protection) {}

private:
    void decide(const Seat& seat) override {
        const Screen& s = seat.screen;
        const auto open = [&] {
            // Presses coolbut before opening when the status shows a cooler.
            if (seat.status.cooler) click("TForm1", "coolbut");
            click("TForm1", protection_ ? "mdefence" : "mwrite");
        };
        if (!inWindow(s, "TForm10", open)) return;
        // Once the window is up the activity only waits, 3000 per decide.
        wait(3000);
    }

    bool protection_;
};

// The risk number of a mission: being caught at a check is 1 in this.
int missionRisk(const Status& s, bool masking) {
    // Experience 450 without masking gives Round(3.0) + 2 = 5, with masking 6; higher means a
    // check catches the player less often.
    return (masking ? 1 : 0) + Round(s.experience / 150.0) + 2;
}

class TakeMission : public Activity {
public:
    explicit TakeMission(const PolicySettings& policy) : policy_(policy) {}

private:
    void decide(const Seat& seat) override {
        const Screen& s = seat.screen;
        const auto open = [&] {
            click("TForm1", "minternet");
            click("TForm1", "mmission");
        };
        if (!inWindow(s, "TForm18", open)) return;
        // Noticing this label on any visit sets the masking program in memory, which raises later
        // mission risk numbers by one.
        if (s.text("TForm18", "Label1") == "Есть маскировочная прога!") {
            seat.memory.maskingProgram = true;
        }
        // waited_ is tested before it grows, so after a total of 16 waits the 17th decide leaves;
        // waits spent before acceptance count too.
        if (accepted_) {
            const bool over = memoHas(s, "TForm18", "Try hacking next time!") ||
                              memoHas(s, "TForm18", "Here is your pay - $") ||
                              memoHas(s, "TForm18", "I'll give you - $");
            // The needs thresholds are halved with integer division here: eatBelow 35 gives 17.
            const bool leave = over || urgent(seat, policy_.eatBelow / 2, policy_.restBelow / 2);
            leave || waited_++ > 15 ? click("TForm18", "sbgo") : wait(3000);
            return;
        }
        // Counts toward the per-date limit of empty offers that missionWorthTrying reads.
        if (memoHas(s, "TForm18", "Nothing to do yet!")) {
            noteEmptyOffer(seat);
            click("TForm18", "sbgo");
            return;
        }
        if (!s.usable("TForm18", "sbadd")) {
            // Leaves on the 12th decide if sbadd never becomes usable.
            waited_++ > 10 ? click("TForm18", "sbgo") : wait(1000);
            return;
        }
        if (worthIt(seat)) {
            accepted_ = true;
            click("TForm18", "sbadd");
            return;
        }
        // A declined offer counts as an empty one as well.
        noteEmptyOffer(seat);
        click("TForm18", "sbgo");
    }

    bool worthIt(const Seat& seat) const {
        const Screen& s = seat.screen;
        const bool ownSoftware = memoHas(s, "TForm18", "своим софтом");
        if (ownSoftware) {
            // Offers whose memo carries the own-software phrase need experience / 130, rounded, to
            // reach hqMissionRisk: experience 780 gives 6, enough for bold; cautious's 1000000 is
            // never reached.
            return Round(seat.status.experience / 130.0) >= policy_.hqMissionRisk &&
                   seat.status.money >= 0;
        }
        const auto lines = s.view("TForm18", "Memo1").items;
        const auto offer = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("софта - $") != std::string::npos;
        });
        // Price is read after the last $ of the first line carrying the price phrase; 15 when no
        // such line is shown.
        const long long cost =
            offer == lines.end() ? 15 : numberIn(offer->substr(offer->rfind('$')));
        // The police mission has three checks, the others one.
        const bool police = memoHas(s, "TForm18", "компутер полиции");
        const int risk = missionRisk(seat.status, seat.memory.maskingProgram);
        // Police offers need twice the policy risk: bold's 3 needs 6; and the price must leave the
        // reserve.
        return risk >= policy_.missionRisk * (police ? 2 : 1) &&
               seat.status.money - cost >= policy_.reserve;
    }

    static void noteEmptyOffer(const Seat& seat) {
        Memory& m = seat.memory;
        // The count restarts when the date differs from the last empty offer, so it is kept per
        // date.
        if (m.lastMissionTry != seat.status.date) m.missionTriesToday = 0;
        m.lastMissionTry = seat.status.date;
        ++m.missionTriesToday;
    }

    const PolicySettings& policy_;
    bool accepted_ = false;
    int waited_ = 0;
};

}  // namespace

ActivityPtr press(const std::string& window, const std::string& control) {
    return std::make_unique<Press>(window, control);
}

ActivityPtr connect(const PolicySettings& policy) {
    return std::make_unique<Connect>(policy);
}

bool bbsWorthCalling(const Seat& seat, const PolicySettings& policy) {
    const Status& s = seat.status;
    // Needs the BBS button, an operating system and a modem, no call yet this date, and energy
    // more than 10 above restBelow.
    return seat.screen.usable("TForm1", "sbbbs") && s.os != "N/A" &&
           seat.memory.lastBbsCall != s.date && s.energy > policy.restBelow + 10 &&
           s.modem != "N/A";
}

ActivityPtr callBbs() {
    return std::make_unique<CallBbs>();
}

ActivityPtr write(bool protection) {
    return std::make_unique<Write>(protection);
}

bool missionWorthTrying(const Seat& seat, const PolicySettings& policy) {
    const Status& s = seat.status;
    const Memory& m = seat.memory;
    // Tries stamped with another date count as zero; four empty offers on one date stop further
    // attempts that date.
    const int triesToday = m.lastMissionTry == s.date ? m.missionTriesToday : 0;
    // Money must cover the reserve plus the default mission price of 15: bold's reserve 60 needs
    // 75.
    return seat.screen.usable("TForm1", "mmission") && s.os != "N/A" &&
           missionRisk(s, m.maskingProgram) >= policy.missionRisk && triesToday < 4 &&
           s.energy > policy.restBelow + 5 && s.satiety > policy.eatBelow + 5 &&
           s.money >= policy.reserve + 15;
}

ActivityPtr takeMission(const PolicySettings& policy) {
    return std::make_unique<TakeMission>(policy);
}

}  // namespace kremnedol::sim
