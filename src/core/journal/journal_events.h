#pragma once

#include <optional>
#include <string_view>

namespace kremnedol {

// What the journal keeps apart from the days: the blows and the turns of the player's life.
enum class JournalEvent {
    VirusAttack,
    HackersRepelled,
    HackersRobbed,
    HackersCutOff,
    PoliceCatch,
    ProcessorBurnt,
    ModemBurnt,
    DriveBurnt,
    RankReached,
    JobTaken,
    Raise,
    HouseBought,
    SystemBought,
    PartBought,
    MissionDone,
    MissionFailed,
};

// How an event is written in a save (a word that never changes) and shown to the player.
struct JournalEventText {
    JournalEvent kind;
    const char* code;
    const char* title;
};

const JournalEventText& journalEventText(JournalEvent kind);
std::optional<JournalEvent> journalEventByCode(std::string_view code);

}  // namespace kremnedol
