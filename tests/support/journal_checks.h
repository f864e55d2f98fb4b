#pragma once

#include <string>

#include "calendar.h"
#include "journal/journal.h"

namespace kremnedol::testing {

// The journal's latest event as "date hour | title | detail", or "none".
inline std::string lastEvent(const Journal& journal) {
    const auto& events = journal.record().events;
    if (events.empty()) return "none";
    const JournalEntry& e = events.back();
    return shortDate(e.when.day) + " " + std::to_string(e.when.hour) + " | " +
           journalEventText(e.kind).title + " | " + e.detail;
}

}  // namespace kremnedol::testing
