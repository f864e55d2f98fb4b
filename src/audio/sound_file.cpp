/*
 * Tells sound files apart by their first twelve bytes, then picks the engine that may play one as
 * music. MIDI goes to the mixer only when its shortest length reaches kShortestMusicSeconds. WAV
 * is parsed for its layout, so plain encodings go to the light engine and the rest go to the
 * mixer.
 */
#include "sound_file.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "midi_duration.h"
#include "wave_layout.h"

namespace kremnedol {

namespace {

constexpr std::size_t kHeadBytes = 12;  // enough to tell every kind the mixer knows
constexpr double kShortestMusicSeconds = 0.1;

// A missing or short file gives fewer bytes, down to none, so every check below simply fails on
// it.
std::string readHead(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string head(kHeadBytes, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    return head;
}

std::string readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Only a full twelve-byte head counts; bytes 4 to 7, the RIFF size, are never looked at.
bool isRiff(std::string_view head, std::string_view form) {
    return head.size() == kHeadBytes && head.starts_with("RIFF") && head.substr(8) == form;
}

// The mixer hands both of these to the synthesizer.
bool isMidi(std::string_view head) {
    return head.starts_with("MThd") || isRiff(head, "RMID");
}

}  // namespace

bool holdsWave(const std::filesystem::path& file) {
    return isRiff(readHead(file), "WAVE");
}

bool holdsMidi(const std::filesystem::path& file) {
    return isMidi(readHead(file));
}

// The whole file is read only for MIDI; every other kind passes on its head alone.
bool loopsSafely(const std::filesystem::path& file) {
    return !isMidi(readHead(file)) || shortestMidiSeconds(readWhole(file)) >= kShortestMusicSeconds;
}

MusicEngine musicEngineFor(const std::filesystem::path& file) {
    const std::string head = readHead(file);
    if (isMidi(head)) return loopsSafely(file) ? MusicEngine::Mixer : MusicEngine::None;
    if (!isRiff(head, "WAVE")) return MusicEngine::None;
    std::ifstream in(file, std::ios::binary);
    const std::optional<WaveLayout> layout = readWaveLayout(in);
    if (!layout) return MusicEngine::None;
    return streamsLightly(*layout) ? MusicEngine::Light : MusicEngine::Mixer;
}

}  // namespace kremnedol
