/*
 * Turns a game state into save lines and back by walking saveLayout() once with std::visit. Writer
 * appends the lines for each slot, and Reader consumes the same lines in the same order, so the
 * layout alone fixes the file format for both. Reader fills a copy of the current state and stops
 * at the first slot it refuses, recording the reason and line. After a full read, overdue schedule
 * dates are moved past the loaded day and any lines beyond the layout are kept.
 */
#include "plain_save.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "save_layout.h"
#include "save_values.h"
#include "text/control_characters.h"

namespace kremnedol {

namespace {

constexpr int kPendingVirusSlots = std::tuple_size_v<decltype(GameState::pendingViruses)>;
// Compilation fails unless the high end of kVirusRange equals the number of pending virus slots.
static_assert(kVirusRange.high == kPendingVirusSlots);

// The nearest value the reader takes back; a value that is not a number at all becomes the low
// end.
template <typename Number>
Number keptWithin(ValueRange<Number> range, Number value) {
    // The negated comparison also catches NaN, which fails every comparison and so becomes the low
    // end. With a range of 0..100, 150 becomes 100 and -5 becomes 0.
    if (!(value >= range.low)) return range.low;
    return value > range.high ? range.high : value;
}

// Appends one or more lines per slot, in the layout order given by the caller.
class Writer {
public:
    Writer(const GameState& state, std::vector<std::string>& lines) : s_(state), lines_(lines) {}

    void operator()(const TextSlot& slot) { put(storableText(s_.*slot.field)); }
    void operator()(const BoolSlot& slot) { put(formatSaveBool(s_.*slot.field)); }
    void operator()(const RealSlot& slot) {
        put(formatSaveReal(keptWithin(slot.range, s_.*slot.field)));
    }
    void operator()(const IntSlot& slot) {
        // The value is clamped first and then offset by storedAmount, which Reader subtracts. A
        // value of 7 with an amount of 1000 is written as 1007 and read back as 7.
        put(formatSaveInt(wrappingAdd(keptWithin(slot.range, slot.get(s_)), slot.storedAmount)));
    }
    // The slot is always written as a single space, whatever the buffer holds.
    void operator()(CheatBufferSlot) { put(" "); }
    void operator()(BbsButtonSlot) { put(s_.bbsCreated ? kBbsButtonKill : kBbsButtonCreate); }
    void operator()(OsTitlesSlot) {
        // The count line comes first, then one line per title; Reader relies on that count.
        put(formatSaveInt(static_cast<int>(s_.ownedOsTitles.size())));
        for (const std::string& title : s_.ownedOsTitles) put(storableText(title));
    }
    void operator()(PendingVirusesSlot) {
        // The count is clamped to 0..kPendingVirusSlots, so no more levels are written than the
        // array holds.
        const int count = std::clamp(s_.pendingVirusCount, 0, kPendingVirusSlots);
        for (int i = 0; i < count; ++i)
            put(formatSaveInt(keptWithin(kVirusRange, s_.pendingViruses[i])));
    }

private:
    void put(std::string line) { lines_.push_back(std::move(line)); }

    const GameState& s_;
    std::vector<std::string>& lines_;
};

// Each call takes its lines and returns false when the file must be refused.
class Reader {
public:
    Reader(const std::vector<std::string>& lines, LoadedGame& game)
        : lines_(lines), game_(game), s_(game.state) {}

    // Text and bool slots never refuse; a line past the end reads as empty.
    bool operator()(const TextSlot& slot) {
        s_.*slot.field = nextText();
        return true;
    }
    bool operator()(const BoolSlot& slot) {
        s_.*slot.field = parseSaveBool(nextText());
        return true;
    }
    bool operator()(const RealSlot& slot) {
        const auto value = nextReal();
        // A nullopt value has already recorded UnreadableValue; within records ValueOutOfRange.
        if (!value || !within(slot.range, *value)) return false;
        s_.*slot.field = *value;
        return true;
    }
    bool operator()(const IntSlot& slot) {
        const auto stored = nextInt();
        if (!stored) return false;
        // This undoes the offset that Writer added.
        const int value = wrappingAdd(*stored, -slot.storedAmount);
        if (!within(slot.range, value)) return false;
        slot.set(s_, value);
        return true;
    }
    bool operator()(CheatBufferSlot) {
        game_.cheatBuffer = nextText();
        return true;
    }
    bool operator()(BbsButtonSlot) {
        // Any other text, including a missing line, reads as false.
        s_.bbsCreated = nextText() == kBbsButtonKill;
        return true;
    }
    bool operator()(OsTitlesSlot) {
        const auto count = nextInt();
        if (!count) return false;
        // A count reaching past the end of the file is no count at all.
        if (*count < 0 || static_cast<std::size_t>(*count) > linesLeft()) return countRefused();
        // Clearing drops the titles copied from the current game before the loaded ones are added.
        s_.ownedOsTitles.clear();
        for (int i = 0; i < *count; ++i) s_.ownedOsTitles.push_back(nextText());
        return true;
    }
    // The count was read, and kept within the slots, earlier in the file.
    bool operator()(PendingVirusesSlot) {
        // Exactly pendingVirusCount lines are read, each checked against kVirusRange.
        for (int i = 0; i < s_.pendingVirusCount; ++i) {
            const auto level = nextInt();
            if (!level || !within(kVirusRange, *level)) return false;
            s_.pendingViruses[i] = *level;
        }
        return true;
    }

    PlainSaveRefusal refusal() const { return refusal_; }
    std::size_t linesRead() const { return position_; }

private:
    // Lines past the end read as missing values.
    const std::string* next() {
        // position_ advances even past the end, so linesRead can exceed lines.size().
        const std::size_t index = position_++;
        return index < lines_.size() ? &lines_[index] : nullptr;
    }
    std::string nextText() {
        const std::string* line = next();
        return line ? *line : std::string();
    }
    std::optional<int> nextInt() {
        const std::string* line = next();
        // A missing line yields 0 without a refusal, matching the rule for short files.
        if (!line) return 0;
        const auto value = parseSaveInt(*line);
        if (!value) refuse(PlainSaveRefusal::Reason::UnreadableValue);
        return value;
    }
    std::optional<double> nextReal() {
        const std::string* line = next();
        if (!line) return 0.0;
        const auto value = parseSaveReal(*line);
        if (!value) refuse(PlainSaveRefusal::Reason::UnreadableValue);
        return value;
    }
    std::size_t linesLeft() const {
        // This guard is needed because position_ may run past the end.
        return position_ < lines_.size() ? lines_.size() - position_ : 0;
    }
    template <typename Number>
    bool within(ValueRange<Number> range, Number value) {
        if (range.contains(value)) return true;
        refusal_ = {PlainSaveRefusal::Reason::ValueOutOfRange, position_};
        return false;
    }
    bool countRefused() {
        refuse(PlainSaveRefusal::Reason::CountOutOfRange);
        return false;
    }
    void refuse(PlainSaveRefusal::Reason reason) { refusal_ = {reason, position_}; }

    const std::vector<std::string>& lines_;
    LoadedGame& game_;
    GameState& s_;
    std::size_t position_ = 0;
    PlainSaveRefusal refusal_{};
};

// A check date that already passed would never come round again.
void moveSchedulePastToday(GameState& s) {
    // On day 100, a check date of 95 becomes 101 and a raise date of 98 becomes 104. Dates on or
    // after today are left alone.
    if (s.nextAutoCheckDate < s.currentDate) s.nextAutoCheckDate = s.currentDate + 1;
    if (s.nextRaiseDate < s.currentDate) s.nextRaiseDate = s.currentDate + 4;
}

}  // namespace

std::vector<std::string> writePlainSave(const GameState& state) {
    std::vector<std::string> lines;
    Writer writer(state, lines);
    // Lines come out in layout order, the same order readPlainSave consumes them in.
    for (const SaveSlot& slot : saveLayout()) std::visit(writer, slot);
    return lines;
}

PlainSaveOutcome readPlainSave(const std::vector<std::string>& lines, const GameState& current) {
    // A file under 130 lines is refused before anything is parsed, and the refusal carries its
    // line count.
    if (lines.size() < kShortestPlainSave) {
        return PlainSaveRefusal{PlainSaveRefusal::Reason::TooShort, lines.size()};
    }
    // Starting from a copy of current means that anything the layout does not hold keeps its
    // current value.
    LoadedGame game{current, {}};
    Reader reader(lines, game);
    for (const SaveSlot& slot : saveLayout()) {
        // The first refusal ends the read and the partly filled game is dropped.
        if (!std::visit(reader, slot)) return reader.refusal();
    }
    moveSchedulePastToday(game.state);
    // Of 150 lines with 148 read, the last 2 become laterLines. A short file read past its end
    // keeps none.
    if (reader.linesRead() < lines.size()) {
        game.laterLines.assign(lines.begin() + static_cast<std::ptrdiff_t>(reader.linesRead()),
                               lines.end());
    }
    return game;
}

}  // namespace kremnedol
