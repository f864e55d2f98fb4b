#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace kremnedol::test {

// Points SDL at its disk driver, which writes everything it mixes (44.1 kHz, 16-bit stereo) to
// a file as fast as it can, so a test can listen by reading that file.
class DiskAudio {
public:
    DiskAudio();
    ~DiskAudio();
    DiskAudio(const DiskAudio&) = delete;
    DiskAudio& operator=(const DiskAudio&) = delete;

    // A private folder for the test's own files; it goes away with this object.
    const std::filesystem::path& folder() const { return folder_; }
    std::uintmax_t renderedBytes() const;
    // Waits until `length` bytes after `from` are rendered and returns their loudest sample,
    // or -1 when they do not come in time.
    int loudestBetween(std::uintmax_t from, std::uintmax_t length) const;
    // Whether a sample louder than `threshold` appears after `from` before time runs out.
    bool soundsAfter(std::uintmax_t from, int threshold) const;
    // The `length` bytes rendered from the first frame after `from` that is not silent; fewer
    // when they do not come in time.
    std::string soundFrom(std::uintmax_t from, std::uintmax_t length) const;

    static constexpr std::uintmax_t kBytesPerSecond = 44100 * 2 * 2;
    // A deadline, not a wait: the answer comes as soon as the sound does; a loaded machine can
    // take many seconds to mix the first buffers.
    static constexpr std::chrono::seconds kPatience{60};

private:
    std::filesystem::path folder_;
    std::filesystem::path output_;
};

// Makes SDL use an audio driver that does not exist: no device can be opened.
void useMissingAudioDriver();

}  // namespace kremnedol::test
