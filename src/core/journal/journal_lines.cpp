/*
 * Writes a JournalRecord as text lines and reads them back strictly, in this order: the heading;
 * "дни N" and N day lines; "события N F", where F is the number of forgotten events, and N event
 * lines; then the closing line. Words splits a line on single spaces and parses bounded integers.
 * readSample and readEvent each turn one line into a value. Reader walks the lines in order and
 * fails the whole read at the first bad line. takeLoadedHistory chooses between an empty journal,
 * the read record, and an empty journal marked lost.
 */
#include "journal/journal_lines.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "text/control_characters.h"

namespace kremnedol {

namespace {

constexpr const char* kHeading = "Кремнедол: журнал 1";
constexpr const char* kDaysWord = "дни";
constexpr const char* kEventsWord = "события";
constexpr const char* kClosing = "конец журнала";

// The days a save may hold: from the calendar's start to far beyond any game.
constexpr long long kLastDay = 3'000'000;

// Floor drops any fraction of a Date, so a read history holds whole days only.
std::string dayText(Date day) {
    return std::to_string(static_cast<long long>(std::floor(day)));
}

// A day line is the day followed by seven integers in DaySample order, for example "730 1500 42 80
// 60 70 50 3". readSample expects exactly that order.
std::string sampleLine(const DaySample& s) {
    std::string line = dayText(s.day);
    for (int value : {s.money, s.experience, s.satiety, s.energy, s.mood, s.comfort, s.reputation})
        line += ' ' + std::to_string(value);
    return line;
}

// The detail comes last and may contain spaces; the reader takes everything after the code as the
// detail.
std::string eventLine(const JournalEntry& e) {
    return dayText(e.when.day) + ' ' + std::to_string(e.when.hour) + ' ' +
           journalEventText(e.kind).code + ' ' + storableText(e.detail);
}

// Splits off the words of a line one at a time; the rest of the line stays readable whole.
class Words {
public:
    explicit Words(std::string_view line) : rest_(line) {}

    // A leading space, or two spaces in a row, give an empty word, which counts as no word.
    std::optional<std::string_view> word() {
        if (rest_.empty()) return std::nullopt;
        const auto end = rest_.find(' ');
        const std::string_view found = rest_.substr(0, end);
        rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
        if (found.empty()) return std::nullopt;
        return found;
    }

    // from_chars must use up the whole word, so "12a" and "+5" fail. Values outside low..high
    // fail, and so does anything too large for long long.
    std::optional<long long> number(long long low, long long high) {
        const auto text = word();
        if (!text) return std::nullopt;
        long long value = 0;
        const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
        if (error != std::errc{} || end != text->data() + text->size()) return std::nullopt;
        if (value < low || value > high) return std::nullopt;
        return value;
    }

    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
};

constexpr long long kIntLow = std::numeric_limits<int>::min();
constexpr long long kIntHigh = std::numeric_limits<int>::max();

std::optional<DaySample> readSample(std::string_view line) {
    Words words(line);
    const auto day = words.number(0, kLastDay);
    // The day goes into s before the checks; a missing day still returns nullopt below.
    DaySample s{.day = static_cast<Date>(day.value_or(0))};
    const auto money = words.number(kIntLow, kIntHigh);
    const auto experience = words.number(kIntLow, kIntHigh);
    if (!day || !money || !experience) return std::nullopt;
    s.money = static_cast<int>(*money);
    s.experience = static_cast<int>(*experience);
    // The four needs must lie in 0..100; money, experience and reputation take any int.
    for (int* need : {&s.satiety, &s.energy, &s.mood, &s.comfort}) {
        const auto value = words.number(0, 100);
        if (!value) return std::nullopt;
        *need = static_cast<int>(*value);
    }
    const auto reputation = words.number(kIntLow, kIntHigh);
    // Anything after the reputation rejects the line.
    if (!reputation || !words.rest().empty()) return std::nullopt;
    s.reputation = static_cast<int>(*reputation);
    return s;
}

std::optional<JournalEntry> readEvent(std::string_view line) {
    Words words(line);
    const auto day = words.number(0, kLastDay);
    const auto hour = words.number(0, 23);
    const auto code = words.word();
    const auto kind = code ? journalEventByCode(*code) : std::nullopt;
    if (!day || !hour || !kind) return std::nullopt;
    const std::string detail(words.rest());
    // A detail that storableText would change cannot have come from eventLine, so the line is
    // refused.
    if (storableText(detail) != detail) return std::nullopt;
    return JournalEntry{{static_cast<Date>(*day), static_cast<int>(*hour)}, *kind, detail};
}

// Walks the lines of a history, refusing at the first that is wrong.
class Reader {
public:
    explicit Reader(const std::vector<std::string>& lines) : lines_(lines) {}

    std::optional<JournalRecord> read() {
        JournalRecord record;
        if (!line() || *line_ != kHeading) return std::nullopt;
        if (!readDays(record) || !readEvents(record)) return std::nullopt;
        if (!line() || *line_ != kClosing) return std::nullopt;
        return record;
    }

private:
    bool line() {
        if (next_ >= lines_.size()) return false;
        line_ = &lines_[next_++];
        return true;
    }

    long long linesLeft() const { return static_cast<long long>(lines_.size() - next_); }

    // Reads a "word number" line and returns the number bounded by most. It leaves line_ on that
    // line, and readEvents reads line_ again to get the third word.
    std::optional<long long> counted(const char* word, long long most) {
        if (!line()) return std::nullopt;
        Words words(*line_);
        if (words.word() != std::string_view(word)) return std::nullopt;
        return words.number(0, most);
    }

    bool readDays(JournalRecord& record) {
        // The count may not exceed the lines left, so an oversized count fails at once.
        const auto count = counted(kDaysWord, linesLeft());
        if (!count) return false;
        for (long long i = 0; i < *count; ++i) {
            if (!line()) return false;
            const auto sample = readSample(*line_);
            // Days must strictly increase; a repeated or earlier day rejects the history.
            if (!sample || (!record.days.empty() && sample->day <= record.days.back().day))
                return false;
            record.days.push_back(*sample);
        }
        return true;
    }

    bool readEvents(JournalRecord& record) {
        const auto count =
            counted(kEventsWord, std::min<long long>(linesLeft(), JournalRecord::kMaxEvents));
        if (!count) return false;
        // The count line goes on with the number of events that no longer fit.
        Words forgotten(*line_);
        // Skips the word and the count that counted already checked.
        forgotten.word();
        forgotten.word();
        // The forgotten count is accepted only in 0..INT_MAX, even though the field is long long.
        const auto lost = forgotten.number(0, kIntHigh);
        if (!lost || !forgotten.rest().empty()) return false;
        record.forgottenEvents = *lost;
        for (long long i = 0; i < *count; ++i) {
            if (!line()) return false;
            auto event = readEvent(*line_);
            if (!event) return false;
            record.events.push_back(std::move(*event));
        }
        return true;
    }

    const std::vector<std::string>& lines_;
    std::size_t next_ = 0;
    const std::string* line_ = nullptr;
};

}  // namespace

std::vector<std::string> writeJournalLines(const JournalRecord& record) {
    std::vector<std::string> lines{
        kHeading, std::string(kDaysWord) + ' ' + std::to_string(record.days.size())};
    for (const DaySample& s : record.days) lines.push_back(sampleLine(s));
    lines.push_back(std::string(kEventsWord) + ' ' + std::to_string(record.events.size()) + ' ' +
                    std::to_string(record.forgottenEvents));
    for (const JournalEntry& e : record.events) lines.push_back(eventLine(e));
    lines.emplace_back(kClosing);
    return lines;
}

std::optional<JournalRecord> readJournalLines(const std::vector<std::string>& lines) {
    return Reader(lines).read();
}

void takeLoadedHistory(Journal& journal, const std::vector<std::string>& lines) {
    // No lines at all also count as no history, because all_of is true for an empty range.
    const bool none = std::all_of(lines.begin(), lines.end(),
                                  [](const std::string& line) { return line.empty(); });
    if (none) {
        journal.startEmpty();
        return;
    }
    auto record = readJournalLines(lines);
    if (record) {
        journal.replace(std::move(*record));
    } else {
        journal.startEmptyAfterDamage();
    }
}

}  // namespace kremnedol
