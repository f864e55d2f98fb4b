/*
 * Works out how fast an antivirus scan runs and what it does to the game state. scanStep turns the
 * hardware levels into a step per tick. finishScan cures every queued virus at or below the
 * antivirus level and packs the survivors at the front of pendingViruses. For an attack not yet
 * past, it reports the counts, then either cancels the attack when nothing remains or may reveal
 * its day and hour.
 */
#include "antivirus_scan.h"

#include <algorithm>

#include "calendar.h"
#include "rounding.h"

namespace kremnedol {

int scanStep(const GameState& s) {
    // Example: cpu 3, os 4 and antivirus 2 give 1 + 1 + 1 = 3 steps per tick.
    return Round(s.cpuLevel / 3.0 + s.osLevel / 4.0 + s.antivirusLevel / 2.0);
}

namespace {

// The better the antivirus, the likelier it finds out when the attack comes: 1 in (6 - level).
bool revealed(const GameState& s, RandomSource& random) {
    // 1 in (6 - level): the draw 0.
    return random.Random(6 - s.antivirusLevel) == 0;
}

}  // namespace

ScanReport finishScan(GameState& s, RandomSource& random) {
    ScanReport report;
    // The clamp keeps the loop from going negative or reading past the end of pendingViruses.
    const int count = std::clamp(s.pendingVirusCount, 0, static_cast<int>(s.pendingViruses.size()));
    for (int i = 0; i < count; ++i) {
        const int level = s.pendingViruses[i];
        if (level > s.antivirusLevel) {
            // The write index report.remaining never passes i, so survivors move forward in place
            // and keep their order.
            s.pendingViruses[report.remaining++] = level;
        } else {
            ++report.cured;
        }
    }
    // An attack dated today still counts as pending; the cure loop above has already run either
    // way.
    const bool attackPending = s.virusAttackDate >= s.currentDate;
    if (!attackPending) {
        report.found = "Вирусов найдено: 0";
        return report;
    }
    report.found = "Вирусов найдено: " + std::to_string(s.pendingVirusCount);
    report.curedText = "Вирусов вылечено: " + std::to_string(report.cured);
    report.remainingText = "Вирусов осталось: " + std::to_string(report.remaining);
    s.pendingVirusCount = report.remaining;
    if (report.remaining == 0) {
        // Dating the attack to yesterday makes it fail the pending test on every later scan.
        s.virusAttackDate = s.currentDate - 1;
        return report;
    }
    if (revealed(s, random))
        report.attackDay = "День атаки вирусов: " + shortDate(s.virusAttackDate);
    random.reseed();
    if (revealed(s, random)) {
        report.attackHour = "Время атаки вирусов: " + std::to_string(s.virusAttackHour) + " часов";
    }
    return report;
}

}  // namespace kremnedol
