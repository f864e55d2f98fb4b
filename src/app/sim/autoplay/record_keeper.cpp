/*
 * Builds one run's GameRecord from what the player could see: observe runs before each action, and
 * finish runs once after the game stops. observe counts fresh messages into tallies and the first
 * ending, then watches the completion, rank and virus-attack windows, then samples progress once
 * per game day. finish marks the game as quit or out of time only if no win and no ending reason
 * were recorded.
 */
#include "sim/autoplay/record_keeper.h"

#include <array>

#include "sim/autoplay/status.h"

namespace kremnedol::sim {

namespace {

// Holds a pointer to the GameRecord counter to bump, so one loop serves every tally.
struct Tally {
    const char* text;  // a part of the message that tells it
    int GameRecord::*count;
};

const std::array<Tally, 7> kTallies = {{
    {"отправили в тюрьму", &GameRecord::arrests},
    {"Тебя словили, оштрафовали", &GameRecord::policeCatches},
    {"Злобные хакеры спёрли $", &GameRecord::hackerThefts},
    {"провайдер отключил тебя от Инета", &GameRecord::hackerLogins},
    {"Загонял ты процессор", &GameRecord::burntCpus},
    {"Момед сгорел", &GameRecord::burntModems},
    {"Сидюшник полетел", &GameRecord::brokenDrives},
}};

struct Ending {
    const char* text;
    GameRecord::Outcome outcome;
    const char* reason;
};

const std::array<Ending, 5> kEndings = {{
    {"Обидно сдыхать от голода", GameRecord::Outcome::Died, "голод"},
    {"Что-то грустно стало", GameRecord::Outcome::Died, "тоска"},
    {"Сил нет! Памагитттт", GameRecord::Outcome::Died, "усталость"},
    {"не осталось никакого софта", GameRecord::Outcome::Ended, "вирусы съели весь софт"},
    {"Тебя же предупреждали", GameRecord::Outcome::Ended, "без операционки"},
}};

}  // namespace

RecordKeeper::RecordKeeper(std::uint32_t seed, std::string policy) {
    record_.seed = seed;
    record_.policy = std::move(policy);
}

void RecordKeeper::observe(const Screen& screen, const Status& status) {
    countNotices(screen);
    watchWindows(screen, status);
    sampleDay(status);
}

void RecordKeeper::countNotices(const Screen& screen) {
    for (const std::string& notice : screen.fresh()) {
        for (const Tally& tally : kTallies) {
            if (notice.find(tally.text) != std::string::npos) ++(record_.*tally.count);
        }
        for (const Ending& ending : kEndings) {
            // Only the first ending seen in the whole game is kept: once a reason is set, later
            // matching messages change nothing.
            if (notice.find(ending.text) != std::string::npos && record_.reason.empty()) {
                record_.outcome = ending.outcome;
                record_.reason = ending.reason;
            }
        }
    }
}

void RecordKeeper::watchWindows(const Screen& screen, const Status& status) {
    if (screen.showing("TForm21") && record_.winDay < 0) {
        record_.winDay = record_.days;
        record_.outcome = GameRecord::Outcome::Won;
    }
    if (screen.showing("TForm20")) {
        const std::string notice = screen.text("TForm20", "Label1");
        const auto dash = notice.rfind("- ");
        // The title is what lies between the last "- " and the closing '!'. For "ab - Xy!" the
        // dash is at 3, and the substring from 5 of length 8-3-3=2 gives "Xy".
        if (dash != std::string::npos && notice.ends_with('!')) {
            const std::string title = notice.substr(dash + 2, notice.size() - dash - 3);
            record_.moneyAtRank.emplace(title, status.money);
        }
    }
    const bool attack = screen.showing("TForm6");
    // Counted when the window appears after not being shown; clearing attackCounted_ lets this
    // attack's result be read once.
    if (attack && !attackShown_) ++record_.virusAttacks, attackCounted_ = false;
    attackShown_ = attack;
    const std::string result = screen.text("TForm6", "stres");
    if (attack && !attackCounted_ && !result.empty()) {
        attackCounted_ = true;
        const auto eaten = result.find("сожрал(и) ");
        if (eaten != std::string::npos) {
            record_.virusMegabytes += static_cast<int>(numberIn(result.substr(eaten)));
        }
    }
}

void RecordKeeper::sampleDay(const Status& s) {
    // A zero date means the panel gave no readable date, so nothing is sampled.
    if (s.date <= 0) return;
    if (firstDay_ < 0) firstDay_ = s.date;
    // Days run from the first date seen: a first date D gives day 0, and a later date D+3 gives
    // day 3.
    record_.days = static_cast<int>(s.date - firstDay_);
    // Only the first look of each new day adds a sample, so samples stay ordered with one per day.
    if (!record_.samples.empty() && record_.samples.back().day >= record_.days) return;
    record_.samples.push_back({record_.days, s.experience, s.money});
}

void RecordKeeper::finish(const Screen& screen, bool quit) {
    observe(screen, readStatus(screen));
    if (won() || !record_.reason.empty()) return;
    if (quit) {
        record_.outcome = GameRecord::Outcome::Ended;
        record_.reason = "игра закрыта";
        return;
    }
    record_.outcome = GameRecord::Outcome::OutOfTime;
    record_.reason = whatHeldBack();
}

// For a game that ran out of days: where it stood.
std::string RecordKeeper::whatHeldBack() const {
    if (record_.samples.empty()) return "не начата";
    const DaySample& last = record_.samples.back();
    if (last.money < 50) return "без денег, опыт " + std::to_string(last.experience);
    return "опыт " + std::to_string(last.experience) + " из 4000";
}

}  // namespace kremnedol::sim
