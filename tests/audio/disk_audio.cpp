/*
 * Implements the disk-audio helper: it points SDL's disk driver at a file in a per-process
 * temporary folder and lets tests listen by polling that file. Each query waits in 5 ms steps
 * until enough bytes are rendered or kPatience runs out, then scans them as 16-bit little-endian
 * samples, starting at a whole 4-byte stereo frame because a write may be half done.
 */
#include "disk_audio.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

namespace kremnedol::test {

namespace {

using Clock = std::chrono::steady_clock;

// Joins two bytes as a little-endian signed sample: 0x34, 0x12 gives 0x1234 = 4660, and 0x00, 0x80
// gives -32768.
std::int16_t sampleAt(const std::vector<char>& bytes, std::size_t index) {
    const auto low = static_cast<unsigned char>(bytes[index]);
    const auto high = static_cast<unsigned char>(bytes[index + 1]);
    return static_cast<std::int16_t>(low | (high << 8));
}

int loudestSample(const std::vector<char>& bytes) {
    int loudest = 0;
    // The sample is widened to int before std::abs, so -32768 counts as 32768; an odd last byte is
    // left out.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        loudest = std::max(loudest, std::abs(static_cast<int>(sampleAt(bytes, i))));
    return loudest;
}

bool anySampleLouder(const std::vector<char>& bytes, int threshold) {
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        if (std::abs(static_cast<int>(sampleAt(bytes, i))) > threshold) return true;
    return false;
}

// The file may be read while a write is half done: start at a whole stereo frame.
std::uintmax_t frameStart(std::uintmax_t offset) {
    // A frame holds two 16-bit channels, four bytes: offset 10 gives 8, the start of the frame it
    // falls in.
    return offset - offset % 4;
}

std::vector<char> readBytes(const std::filesystem::path& file, std::uintmax_t from,
                            std::uintmax_t length) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from));
    std::vector<char> bytes(length);
    in.read(bytes.data(), static_cast<std::streamsize>(length));
    // Fewer bytes than asked come back when the file ends before from + length, and none when it
    // cannot be opened.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

}  // namespace

DiskAudio::DiskAudio()
    : folder_(std::filesystem::temp_directory_path() /
              ("kremnedol-audio-" + std::to_string(getpid()))),
      output_(folder_ / "mixed.raw") {
    std::filesystem::create_directories(folder_);
    // SDL reads these variables when it opens its audio device, so they are set here, before any
    // sound is played.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
}

DiskAudio::~DiskAudio() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::uintmax_t DiskAudio::renderedBytes() const {
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(output_, missing);
    return missing ? 0 : size;
}

int DiskAudio::loudestBetween(std::uintmax_t from, std::uintmax_t length) const {
    const auto deadline = Clock::now() + kPatience;
    while (renderedBytes() < from + length) {
        if (Clock::now() > deadline) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return loudestSample(readBytes(output_, frameStart(from), length));
}

bool DiskAudio::soundsAfter(std::uintmax_t from, int threshold) const {
    const auto deadline = Clock::now() + kPatience;
    from = frameStart(from);
    while (Clock::now() < deadline) {
        const std::uintmax_t end = renderedBytes();
        if (end > from && anySampleLouder(readBytes(output_, from, end - from), threshold))
            return true;
        // Only bytes rendered since the last look are scanned again, from the start of the frame
        // the previous end fell in, so a half-written sample is read whole next time.
        from = std::max(from, frameStart(end));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

std::string DiskAudio::soundFrom(std::uintmax_t from, std::uintmax_t length) const {
    const auto deadline = Clock::now() + kPatience;
    from = frameStart(from);
    while (Clock::now() < deadline) {
        const std::uintmax_t end = frameStart(renderedBytes());
        // end - min(from, end) is 0 when the file is shorter than from, as when the device starts
        // its file over, instead of wrapping around.
        const std::vector<char> bytes = readBytes(output_, from, end - std::min(from, end));
        const auto loud = std::find_if(bytes.begin(), bytes.end(), [](char b) { return b != 0; });
        if (loud != bytes.end()) {
            // The first nonzero byte marks the sound; its frame start is where the returned bytes
            // begin, and they get until the same deadline to arrive.
            const std::uintmax_t start = frameStart(from + (loud - bytes.begin()));
            while (renderedBytes() < start + length && Clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const std::vector<char> sound = readBytes(output_, start, length);
            return {sound.begin(), sound.end()};
        }
        from = std::max(from, end);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return {};
}

void useMissingAudioDriver() {
    setenv("SDL_AUDIODRIVER", "nosuchdriver", 1);
}

}  // namespace kremnedol::test
