/*
 * Works out a lower bound on how long a Standard MIDI File plays by walking its chunks.
 * shortestMidiSeconds checks the header, reads the track count and time division, then parses each
 * MTrk chunk with readTrack, which sums delta times into ticks and keeps the smallest tempo value
 * met. The longest tick count and the fastest tempo over all tracks give seconds through
 * tickMicroseconds. A Cursor does all reading and turns any overrun into a lasting failure, so
 * callers check ok() once after a run of reads.
 */
#include "midi_duration.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace kremnedol {

namespace {

constexpr std::string_view kHeaderMagic = "MThd";
constexpr std::string_view kTrackMagic = "MTrk";

constexpr unsigned kMeta = 0xFF;
constexpr unsigned kSysEx = 0xF0;
constexpr unsigned kSysExContinued = 0xF7;
constexpr unsigned kEndOfTrack = 0x2F;
constexpr unsigned kTempo = 0x51;
constexpr double kDefaultTempo = 500'000;  // microseconds a quarter note, until a tempo is set
constexpr double kMicrosecondsPerSecond = 1e6;

// Reads bytes front to back; after the first read past the end it stays failed.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : bytes_(bytes) {}

    bool ok() const { return ok_; }
    bool atEnd() const { return bytes_.empty(); }
    void fail() { ok_ = false; }

    // Asking for more than remains takes nothing and fails the cursor, so every later take also
    // fails and returns empty.
    std::string_view take(std::size_t count) {
        if (!ok_ || count > bytes_.size()) {
            fail();
            return {};
        }
        const std::string_view taken = bytes_.substr(0, count);
        bytes_.remove_prefix(count);
        return taken;
    }

    unsigned byte() {
        const std::string_view taken = take(1);
        return taken.empty() ? 0 : static_cast<unsigned char>(taken[0]);
    }

    unsigned peek() const { return bytes_.empty() ? 0 : static_cast<unsigned char>(bytes_[0]); }

    std::uint32_t bigEndian(std::size_t count) {
        std::uint32_t value = 0;
        // Example: the bytes 00 00 01 E0 read as four give 480.
        for (std::size_t i = 0; i < count; ++i) value = value << 8 | byte();
        return value;
    }

    // A MIDI variable-length number: seven bits a byte, at most four bytes.
    std::uint32_t variable() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const unsigned next = byte();
            // Example: 81 00 gives 128: the first byte adds 1 with its high bit set, the second
            // adds 0 and ends the number.
            value = value << 7 | (next & 0x7F);
            if ((next & 0x80) == 0) return value;
        }
        fail();
        return 0;
    }

private:
    std::string_view bytes_;
    bool ok_ = true;
};

struct Track {
    double ticks = 0;
    // The smallest microseconds-per-quarter value seen, which is the fastest tempo; a track
    // without tempo events keeps the default.
    double fastestTempo = kDefaultTempo;
};

// Data bytes after a channel message's status byte.
std::size_t channelDataBytes(unsigned status) {
    const unsigned kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// Reads the rest of a meta event; tells whether it ends the track.
bool readMeta(Cursor& in, Track& track) {
    const unsigned type = in.byte();
    // The sub-cursor is limited to the event's declared length, so reading the tempo never runs
    // into the next event.
    Cursor data(in.take(in.variable()));
    if (type == kTempo)
        track.fastestTempo = std::min<double>(track.fastestTempo, data.bigEndian(3));
    return type == kEndOfTrack;
}

// Nothing when the track breaks off before its end-of-track event.
std::optional<Track> readTrack(std::string_view chunk) {
    Cursor in(chunk);
    Track track;
    unsigned runningStatus = 0;
    while (in.ok() && !in.atEnd()) {
        track.ticks += in.variable();
        // A byte with the high bit clear repeats the last channel status; after a meta or system
        // event runningStatus is 0, which falls to the last branch and rejects the track.
        const unsigned status = in.peek() & 0x80 ? in.byte() : runningStatus;
        if (status == kMeta) {
            runningStatus = 0;
            // Bytes after end-of-track are ignored and add no ticks.
            if (readMeta(in, track)) return in.ok() ? std::optional(track) : std::nullopt;
        } else if (status == kSysEx || status == kSysExContinued) {
            runningStatus = 0;
            in.take(in.variable());
        } else if (status >= 0x80 && status < 0xF0) {
            runningStatus = status;
            in.take(channelDataBytes(status));
        } else {
            return std::nullopt;
        }
    }
    // Running out of bytes, or a failed read, before end-of-track rejects the track.
    return std::nullopt;
}

// Microseconds a tick lasts at `tempo`, from the header's division field.
double tickMicroseconds(std::uint32_t division, double tempo) {
    // Example: division 480 at the default tempo gives 500000 / 480, about 1041.7 microseconds a
    // tick; a zero divisor yields 0 instead.
    if ((division & 0x8000) == 0) return division == 0 ? 0 : tempo / division;
    // With the top bit set, the high byte read as signed is the negated frames per second and the
    // low byte the ticks per frame; the tempo plays no part.
    const int framesPerSecond = -static_cast<std::int8_t>(division >> 8);
    const unsigned ticksPerFrame = division & 0xFF;
    return ticksPerFrame == 0 ? 0 : kMicrosecondsPerSecond / (framesPerSecond * ticksPerFrame);
}

}  // namespace

double shortestMidiSeconds(std::string_view file) {
    Cursor in(file);
    if (in.take(4) != kHeaderMagic) return 0;
    Cursor header(in.take(in.bigEndian(4)));
    header.bigEndian(2);  // format
    const std::uint32_t tracks = header.bigEndian(2);
    const std::uint32_t division = header.bigEndian(2);
    if (!header.ok()) return 0;
    Track longest;
    // found counts only MTrk chunks, so chunks of other kinds are skipped without using up the
    // declared track count.
    for (std::uint32_t found = 0; found < tracks;) {
        const std::string_view id = in.take(4);
        const std::string_view chunk = in.take(in.bigEndian(4));
        if (!in.ok()) return 0;
        if (id != kTrackMagic) continue;
        const std::optional<Track> track = readTrack(chunk);
        if (!track) return 0;
        longest.ticks = std::max(longest.ticks, track->ticks);
        // Tick count and tempo may come from different tracks; since no tempo in the file is
        // faster, the product still cannot exceed the real length.
        longest.fastestTempo = std::min(longest.fastestTempo, track->fastestTempo);
        ++found;
    }
    // Example: 3840 ticks at division 480 and tempo 500000 give 3840 × 1041.67 microseconds, 4
    // seconds.
    return longest.ticks * tickMicroseconds(division, longest.fastestTempo) /
           kMicrosecondsPerSecond;
}

}  // namespace kremnedol
