#pragma once

#include <optional>
#include <string>
#include <vector>

#include "journal/journal.h"
#include "journal/journal_record.h"

namespace kremnedol {

// The history as lines of text that a saved game carries after its own lines: a heading, the
// days, the events and a closing line, so that a history cut short is told from a whole one.
std::vector<std::string> writeJournalLines(const JournalRecord& record);

// The whole history, or nothing when any line of it is wrong.
std::optional<JournalRecord> readJournalLines(const std::vector<std::string>& lines);

// A loaded game's lines after its own: none (or blank ones) make an empty journal, a readable
// history replaces the journal, anything else leaves it empty and marked as lost.
void takeLoadedHistory(Journal& journal, const std::vector<std::string>& lines);

}  // namespace kremnedol
