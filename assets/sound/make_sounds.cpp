// Makes the game's music and sound effects. The files it writes are kept in files/ beside it,
// so building the game never runs it. To make them again, from the top of the repository:
//   g++ -std=c++20 -O2 assets/sound/make_sounds.cpp -o /tmp/make_sounds
//   /tmp/make_sounds assets/sound/files
// The output is the same on every run: the noise comes from a fixed-seed generator.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <numbers>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void putBigEndian(Bytes& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void putLittleEndian(Bytes& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void putText(Bytes& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

void putVariableLength(Bytes& out, std::uint32_t value) {
    Bytes groups{static_cast<std::uint8_t>(value & 0x7F)};
    while ((value >>= 7) != 0) groups.push_back(static_cast<std::uint8_t>(0x80 | (value & 0x7F)));
    out.insert(out.end(), groups.rbegin(), groups.rend());
}

void writeFile(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// ---------------------------------------------------------------------------------------------
// The tune: a cheerful tracker-style piece in C major, 132 beats a minute, 40 bars (about 73 s).
// Its last bar sits on G and the first bar on C, so the loop closes like a cadence.

constexpr int kQuarter = 96;           // ticks per quarter note
constexpr int kEighth = kQuarter / 2;  // one cell of a melody or bass line
constexpr int kSixteenth = kQuarter / 4;
constexpr int kBar = kQuarter * 4;
constexpr std::uint32_t kMicrosPerQuarter = 60'000'000 / 132;

enum Channel { kLead = 0, kHarmony = 1, kArpeggio = 2, kBass = 3, kPad = 4, kDrums = 9 };

struct Voice {
    Channel channel;
    int program;  // General MIDI, counted from 0
    int volume;
    int pan;
};

constexpr Voice kVoices[] = {
    {kLead, 80, 86, 64},      // square lead
    {kHarmony, 80, 60, 36},   // the lead's second voice, a third below
    {kArpeggio, 81, 76, 92},  // sawtooth arpeggios
    {kBass, 38, 92, 64},      // synth bass
    {kPad, 89, 56, 64},       // warm pad
    {kDrums, 0, 86, 64},
};

// A drum pattern: one row per drum, one character per sixteenth; 'x' hit, 'o' soft hit.
struct Beat {
    std::string_view kick, snare, hat, openHat;
};

constexpr Beat kLightBeat{"x.......x.......", "................", "x.x.x.x.x.x.x.x.",
                          "................"};
constexpr Beat kDriveBeat{"x.....x.x.......", "....x.......x...", "x.x.x.x.x.x.x...",
                          "..............x."};
constexpr Beat kSkipBeat{"x......x..x.....", "....x.......x...", "xoxoxoxoxoxoxoxo",
                         "................"};
constexpr Beat kFillBeat{"x.....x.x.......", "....x...o.o.xoxx", "x.x.x.x.x.......",
                         "................"};

struct Section {
    // One entry per bar. A chord entry may hold two chords, one for each half of the bar.
    std::vector<std::string_view> chords;
    // One line per bar of eight eighth-note cells: a note ("E5", "F#5"), "." holds, "-" rests.
    std::vector<std::string_view> melody;
    // Eight cells for the bass in every bar: R root, 5 fifth, 8 octave, "." holds, "-" rests.
    std::string_view bass;
    Beat beat;
    bool crash = false;     // a cymbal marks the section's start
    bool harmony = false;   // the lead gets its second voice
    bool pad = false;       // sustained chords under everything
    bool arpeggio = false;  // running sixteenths on the chord tones
};

const std::vector<std::string_view> kVerseChords{"C", "G", "Am", "Em", "F", "C", "Dm", "G"};
const std::vector<std::string_view> kVerseMelody{
    "E5 . G5 . C6 . G5 E5", "D5 . . B4 D5 . G5 .", "C5 . E5 . A5 . G5 E5", "G5 . . . - E5 D5 B4",
    "A4 . C5 . F5 . E5 D5", "E5 . . . C5 . E5 G5", "F5 . E5 . D5 . A4 .",  "B4 . C5 . D5 . . .",
};

const std::vector<Section> kSong{
    {.chords = {"C", "Am", "F", "G"},
     .melody = {"- - - - - - - -", "- - - - - - - -", "- - - - - - - -", "- - - - - G4 B4 D5"},
     .bass = "R . . . R . 8 .",
     .beat = kLightBeat,
     .arpeggio = true},
    {.chords = kVerseChords,
     .melody = kVerseMelody,
     .bass = "R 8 R 8 R 8 R 8",
     .beat = kDriveBeat,
     .crash = true},
    {.chords = {"C", "G", "Am", "Em", "F", "C", "Dm G", "C"},
     .melody = {"E5 . G5 . C6 . D6 E6", "D6 . B5 . G5 . D5 .", "E5 . A5 . C6 . B5 A5",
                "B5 . . . G5 . E5 .", "F5 . A5 . C6 . A5 F5", "G5 . E5 . C5 . E5 .",
                "D5 . F5 . B5 . A5 G5", "C6 . . . . . - -"},
     .bass = "R 8 R 8 R 8 R 8",
     .beat = kDriveBeat,
     .crash = true,
     .arpeggio = true},
    {.chords = {"Am", "F", "C", "G", "Am", "F", "D7", "G7"},
     .melody = {"A4 . . C5 E5 . . D5", "C5 . . A4 F4 . A4 C5", "G4 . . C5 E5 . . G5",
                "D5 . . . B4 . D5 .", "A5 . . G5 E5 . . C5", "F5 . . E5 C5 . A4 C5",
                "F#5 . . . A5 . C6 .", "B5 . A5 . G5 . F5 ."},
     .bass = "R . . 5 8 . 5 .",
     .beat = kSkipBeat,
     .crash = true,
     .pad = true,
     .arpeggio = true},
    {.chords = kVerseChords,
     .melody = kVerseMelody,
     .bass = "R 8 R 8 R 8 R 8",
     .beat = kDriveBeat,
     .crash = true,
     .harmony = true,
     .pad = true,
     .arpeggio = true},
    {.chords = {"F", "G", "C", "G"},
     .melody = {"C6 . A5 . F5 . A5 .", "B5 . . . D6 . B5 .", "C6 . . . G5 . E5 .",
                "D5 . . . . . - -"},
     .bass = "R 8 R 8 R 8 R 8",
     .beat = kDriveBeat,
     .harmony = true,
     .pad = true,
     .arpeggio = true},
};

struct Event {
    std::uint32_t tick;
    int rank;  // at one tick: set-up first, then note-offs, then note-ons
    Bytes bytes;
};

class Track {
public:
    void setUp(Bytes bytes) { events_.push_back({0, 0, std::move(bytes)}); }

    void note(Channel channel, int pitch, int velocity, int start, int length) {
        const auto key = static_cast<std::uint8_t>(pitch);
        const auto ch = static_cast<std::uint8_t>(channel);
        events_.push_back(
            {static_cast<std::uint32_t>(start),
             2,
             {static_cast<std::uint8_t>(0x90 | ch), key, static_cast<std::uint8_t>(velocity)}});
        events_.push_back({static_cast<std::uint32_t>(start + length),
                           1,
                           {static_cast<std::uint8_t>(0x80 | ch), key, 0}});
    }

    Bytes midiFile(int endTick) {
        std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.rank < b.rank;
        });
        Bytes body;
        std::uint32_t now = 0;
        for (const Event& event : events_) {
            putVariableLength(body, event.tick - now);
            body.insert(body.end(), event.bytes.begin(), event.bytes.end());
            now = event.tick;
        }
        putVariableLength(body, static_cast<std::uint32_t>(endTick) - now);
        body.insert(body.end(), {0xFF, 0x2F, 0x00});

        Bytes file;
        putText(file, "MThd");
        putBigEndian(file, 6, 4);
        putBigEndian(file, 0, 2);  // a single track
        putBigEndian(file, 1, 2);
        putBigEndian(file, kQuarter, 2);
        putText(file, "MTrk");
        putBigEndian(file, static_cast<std::uint32_t>(body.size()), 4);
        file.insert(file.end(), body.begin(), body.end());
        return file;
    }

private:
    std::vector<Event> events_;
};

int pitchClass(std::string_view name) {
    static constexpr int kNatural[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int pc = kNatural[name[0] - 'A'];
    if (name.size() > 1 && name[1] == '#') ++pc;
    if (name.size() > 1 && name[1] == 'b') --pc;
    return (pc + 12) % 12;
}

int notePitch(std::string_view name) {
    const int octave = name.back() - '0';
    return (octave + 1) * 12 + pitchClass(name);
}

struct Chord {
    int root;  // pitch class
    std::vector<int> intervals;
};

Chord parseChord(std::string_view name) {
    const std::size_t rootLength = name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1;
    const std::string_view quality = name.substr(rootLength);
    std::vector<int> intervals{0, 4, 7, 12};
    if (quality == "m") intervals = {0, 3, 7, 12};
    if (quality == "7") intervals = {0, 4, 7, 10};
    return {pitchClass(name), intervals};
}

std::vector<std::string> words(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> cells;
    for (std::string cell; in >> cell;) cells.push_back(cell);
    return cells;
}

// The chord sounding at each half of a bar.
std::vector<Chord> barChords(std::string_view entry) {
    std::vector<Chord> halves;
    for (const std::string& name : words(entry)) halves.push_back(parseChord(name));
    if (halves.size() == 1) halves.push_back(halves.front());
    return halves;
}

// Lowest note of the chord's root at or above `floor`.
int rootFrom(const Chord& chord, int floor) {
    return floor + (chord.root - floor % 12 + 12) % 12;
}

// The note of a C major melody two scale steps lower; notes outside the scale drop a major third.
int thirdBelow(int pitch) {
    static constexpr int kScale[] = {0, 2, 4, 5, 7, 9, 11};
    const int* degree = std::find(std::begin(kScale), std::end(kScale), pitch % 12);
    if (degree == std::end(kScale)) return pitch - 4;
    const int index = static_cast<int>(degree - kScale);
    const int below = index >= 2 ? kScale[index - 2] : kScale[index + 5] - 12;
    return pitch - pitch % 12 + below;
}

// Plays a line of eight cells; `pitchOf` turns a cell and its place into a note.
template <typename PitchOf>
void playCells(Track& track, Channel channel, const std::vector<std::string>& cells, int barStart,
               int gap, PitchOf pitchOf) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i] == "." || cells[i] == "-") continue;
        std::size_t end = i + 1;
        while (end < cells.size() && cells[end] == ".") ++end;
        const int pitch = pitchOf(cells[i], static_cast<int>(i));
        const int velocity = i % 2 == 0 ? 100 : 86;
        track.note(channel, pitch, velocity, barStart + static_cast<int>(i) * kEighth,
                   static_cast<int>(end - i) * kEighth - gap);
    }
}

void playMelody(Track& track, const Section& section, std::string_view line, int barStart) {
    const std::vector<std::string> cells = words(line);
    playCells(track, kLead, cells, barStart, 6,
              [](const std::string& cell, int) { return notePitch(cell); });
    if (!section.harmony) return;
    playCells(track, kHarmony, cells, barStart, 6,
              [](const std::string& cell, int) { return thirdBelow(notePitch(cell)); });
}

void playBass(Track& track, const Section& section, const std::vector<Chord>& halves,
              int barStart) {
    playCells(track, kBass, words(section.bass), barStart, 8,
              [&halves](const std::string& cell, int index) {
                  const int root = rootFrom(halves[index / 4], 33);
                  if (cell == "5") return root + 7;
                  if (cell == "8") return root + 12;
                  return root;
              });
}

void playArpeggio(Track& track, const std::vector<Chord>& halves, int barStart) {
    for (int step = 0; step < 16; ++step) {
        const Chord& chord = halves[step / 8];
        const int pitch = rootFrom(chord, 57) + chord.intervals[step % chord.intervals.size()];
        track.note(kArpeggio, pitch, step % 4 == 0 ? 84 : 70, barStart + step * kSixteenth,
                   kSixteenth - 6);
    }
}

// The chord without its top note (the octave, or the seventh), held for each half bar.
void playPad(Track& track, const std::vector<Chord>& halves, int barStart) {
    for (int half = 0; half < 2; ++half) {
        const Chord& chord = halves[half];
        for (std::size_t i = 0; i + 1 < chord.intervals.size(); ++i)
            track.note(kPad, rootFrom(chord, 52) + chord.intervals[i], 54,
                       barStart + half * kBar / 2, kBar / 2 - 4);
    }
}

void playDrums(Track& track, const Beat& beat, int barStart) {
    const std::pair<std::string_view, int> rows[] = {
        {beat.kick, 36}, {beat.snare, 38}, {beat.hat, 42}, {beat.openHat, 46}};
    for (const auto& [row, drum] : rows)
        for (std::size_t step = 0; step < row.size(); ++step)
            if (row[step] != '.')
                track.note(kDrums, drum, row[step] == 'x' ? 104 : 64,
                           barStart + static_cast<int>(step) * kSixteenth, kSixteenth);
}

Bytes composeMusic() {
    Track track;
    Bytes tempo{0xFF, 0x51, 0x03};
    putBigEndian(tempo, kMicrosPerQuarter, 3);
    track.setUp(tempo);
    track.setUp({0xFF, 0x58, 0x04, 0x04, 0x02, 0x18, 0x08});
    for (const Voice& voice : kVoices) {
        const auto ch = static_cast<std::uint8_t>(voice.channel);
        track.setUp(
            {static_cast<std::uint8_t>(0xC0 | ch), static_cast<std::uint8_t>(voice.program)});
        track.setUp(
            {static_cast<std::uint8_t>(0xB0 | ch), 7, static_cast<std::uint8_t>(voice.volume)});
        track.setUp(
            {static_cast<std::uint8_t>(0xB0 | ch), 10, static_cast<std::uint8_t>(voice.pan)});
        track.setUp({static_cast<std::uint8_t>(0xB0 | ch), 91, 40});  // a little reverb
    }

    int barStart = 0;
    for (const Section& section : kSong) {
        if (section.crash) track.note(kDrums, 49, 96, barStart, kQuarter);
        for (std::size_t bar = 0; bar < section.chords.size(); ++bar, barStart += kBar) {
            const std::vector<Chord> halves = barChords(section.chords[bar]);
            const bool lastBar = bar + 1 == section.chords.size();
            playMelody(track, section, section.melody[bar], barStart);
            playBass(track, section, halves, barStart);
            if (section.arpeggio) playArpeggio(track, halves, barStart);
            if (section.pad) playPad(track, halves, barStart);
            playDrums(track, lastBar ? kFillBeat : section.beat, barStart);
        }
    }
    return track.midiFile(barStart);
}

// ---------------------------------------------------------------------------------------------
// Effects: mono 16-bit PCM at 44.1 kHz.

constexpr int kRate = 44100;
constexpr double kTwoPi = 2 * std::numbers::pi;

class Noise {
public:
    double next() { return static_cast<double>(engine_()) / 2147483647.5 - 1.0; }

private:
    std::mt19937 engine_{19990101};
};

// Removes any DC offset so the speaker does not jump at the start or end.
void removeDc(std::vector<double>& samples) {
    double sum = 0;
    for (double s : samples) sum += s;
    const double mean = sum / static_cast<double>(samples.size());
    for (double& s : samples) s -= mean;
}

// Raised-cosine fades in and out, so both ends sit exactly at zero.
void fadeEnds(std::vector<double>& samples, double fadeIn, double fadeOut) {
    const auto inLength = static_cast<std::size_t>(fadeIn * kRate);
    const auto outLength = static_cast<std::size_t>(fadeOut * kRate);
    for (std::size_t i = 0; i < inLength; ++i)
        samples[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / inLength);
    for (std::size_t i = 0; i < outLength; ++i)
        samples[samples.size() - 1 - i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / outLength);
}

void normalize(std::vector<double>& samples, double peak) {
    double loudest = 0;
    for (double s : samples) loudest = std::max(loudest, std::abs(s));
    for (double& s : samples) s *= peak / loudest;
}

Bytes waveFile(const std::vector<double>& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    Bytes file;
    putText(file, "RIFF");
    putLittleEndian(file, 36 + dataBytes, 4);
    putText(file, "WAVEfmt ");
    putLittleEndian(file, 16, 4);
    putLittleEndian(file, 1, 2);  // PCM
    putLittleEndian(file, 1, 2);  // mono
    putLittleEndian(file, kRate, 4);
    putLittleEndian(file, kRate * 2, 4);
    putLittleEndian(file, 2, 2);
    putLittleEndian(file, 16, 2);
    putText(file, "data");
    putLittleEndian(file, dataBytes, 4);
    for (double s : samples) {
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767));
        putLittleEndian(file, static_cast<std::uint16_t>(value), 2);
    }
    return file;
}

// A soft wooden tick: a quickly dying tone with a breath of noise on its front.
std::vector<double> makeClick() {
    Noise noise;
    std::vector<double> samples(static_cast<std::size_t>(0.045 * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        samples[i] = std::sin(kTwoPi * 1700 * t) * std::exp(-t / 0.006) +
                     0.6 * std::sin(kTwoPi * 620 * t) * std::exp(-t / 0.012) +
                     0.25 * noise.next() * std::exp(-t / 0.0015);
    }
    removeDc(samples);
    fadeEnds(samples, 0.0008, 0.010);
    normalize(samples, 0.35);
    return samples;
}

// A pistol shot: a bright crack, a dull thump of falling pitch, and the room ringing after it.
std::vector<double> makeShot() {
    Noise noise;
    std::vector<double> samples(static_cast<std::size_t>(0.5 * kRate));
    double body = 0, room = 0, phase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double white = noise.next();
        const double darkening = 0.5 * std::exp(-t / 0.05) + 0.04;  // the body loses its top
        body += darkening * (white - body);
        room += 0.03 * (white - room);
        phase += kTwoPi * (45 + 90 * std::exp(-t / 0.03)) / kRate;
        const double shot = 1.2 * white * std::exp(-t / 0.006) + 2.5 * body * std::exp(-t / 0.07) +
                            0.8 * std::sin(phase) * std::exp(-t / 0.06) +
                            1.6 * room * std::exp(-t / 0.16);
        samples[i] = std::tanh(1.8 * shot);
    }
    removeDc(samples);
    fadeEnds(samples, 0.0003, 0.040);
    normalize(samples, 0.9);
    return samples;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_sounds OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    writeFile(folder / "music.mid", composeMusic());
    writeFile(folder / "click.wav", waveFile(makeClick()));
    writeFile(folder / "shot.wav", waveFile(makeShot()));
    return 0;
}
