/*
 * Streams a WAV file's sample data through an SDL audio stream that converts it to the device's
 * format, and loops it without end. read pulls converted bytes and calls feed whenever the
 * converter runs dry. feed reads the next piece of whole frames through readWholeFrames and
 * rewinds the file at the end of the data. consumed_ counts the data bytes taken in the current
 * round.
 */
#include "wave_stream.h"

#include <algorithm>
#include <array>

namespace kremnedol {

namespace {

// Frames read per feed; piece_ is sized to this many frames of the file's frame size.
constexpr std::size_t kPieceFrames = 4096;

constexpr std::array<std::pair<WaveEncoding, SDL_AudioFormat>, 4> kSdlFormats{{
    {WaveEncoding::Unsigned8, AUDIO_U8},
    {WaveEncoding::Signed16, AUDIO_S16LSB},
    {WaveEncoding::Signed32, AUDIO_S32LSB},
    {WaveEncoding::Float32, AUDIO_F32LSB},
}};

// Other has no row here, so only encodings that streamsLightly accepted may be passed.
SDL_AudioFormat sdlFormat(WaveEncoding encoding) {
    return std::find_if(kSdlFormats.begin(), kSdlFormats.end(),
                        [&](const auto& known) { return known.first == encoding; })
        ->second;
}

}  // namespace

std::unique_ptr<WaveStream> WaveStream::open(const std::filesystem::path& file,
                                             const SDL_AudioSpec& device) {
    std::ifstream in(file, std::ios::binary);
    const std::optional<WaveLayout> layout = readWaveLayout(in);
    if (!layout || !streamsLightly(*layout)) return nullptr;
    AudioStreamPtr converter(SDL_NewAudioStream(sdlFormat(layout->encoding),
                                                static_cast<Uint8>(layout->channels), layout->rate,
                                                device.format, device.channels, device.freq));
    if (!converter) return nullptr;
    return std::unique_ptr<WaveStream>(
        new WaveStream(std::move(in), *layout, std::move(converter)));
}

// readWaveLayout left the file at some arbitrary position; startOver puts it back on the first
// data byte.
WaveStream::WaveStream(std::ifstream file, const WaveLayout& layout, AudioStreamPtr converter)
    : file_(std::move(file)),
      layout_(layout),
      converter_(std::move(converter)),
      piece_(kPieceFrames * static_cast<std::size_t>(layout.frameBytes)) {
    startOver();
}

// Clearing the converter throws away sound already converted but not yet read, which a plain
// rewind keeps.
void WaveStream::startOver() {
    SDL_AudioStreamClear(converter_.get());
    rewind();
}

// Only the file goes back: the converter carries on seamlessly into the next round.
void WaveStream::rewind() {
    file_.clear();
    file_.seekg(static_cast<std::streamoff>(layout_.dataOffset));
    consumed_ = 0;
}

int WaveStream::read(Uint8* out, int length) {
    int filled = 0;
    while (filled < length) {
        const int got = SDL_AudioStreamGet(converter_.get(), out + filled, length - filled);
        // A result of zero is not the end: the converter needs more input, and feed supplies it
        // below.
        if (got < 0) break;
        filled += got;
        if (filled < length && !feed()) break;
    }
    return filled;
}

// Puts the next piece of the file into the converter, going round to the start at the end. A
// file cut short since it was opened ends where it now ends; one with nothing left gives nothing.
bool WaveStream::feed() {
    // The first attempt may find the data used up, or the file shorter than before; marking the
    // data used up makes the second attempt rewind. If that rewind also yields nothing, the file
    // has no sound left.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (consumed_ >= layout_.dataBytes) rewind();
        const std::size_t bytes = readWholeFrames();
        if (bytes > 0)
            return SDL_AudioStreamPut(converter_.get(), piece_.data(), static_cast<int>(bytes)) ==
                   0;
        consumed_ = layout_.dataBytes;
    }
    return false;
}

std::size_t WaveStream::readWholeFrames() {
    const auto wanted = static_cast<std::streamsize>(
        std::min<std::uint64_t>(piece_.size(), layout_.dataBytes - consumed_));
    file_.read(piece_.data(), wanted);
    const auto got = static_cast<std::size_t>(file_.gcount());
    // Only whole frames are passed on and counted in consumed_; the bytes of a partial frame at a
    // cut-off end are not.
    const std::size_t whole = got - got % static_cast<std::size_t>(layout_.frameBytes);
    consumed_ += whole;
    return whole;
}

}  // namespace kremnedol
