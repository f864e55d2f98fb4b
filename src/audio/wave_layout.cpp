/*
 * Parses the RIFF chunks of a WAV stream into a WaveLayout: where the sample data starts, how many
 * whole frames it holds, and which of four plain encodings it uses, if any. readWaveLayout walks
 * the chunk headers through readAt and decodes the fmt body with decodeFormat. It then maps that
 * body onto kLightEncodings and refuses channel counts, rates or block sizes outside the bounds.
 * streamsLightly then only asks whether the encoding matched one of those four rows.
 */
#include "wave_layout.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kremnedol {

namespace {

constexpr std::uint64_t kRiffHeaderBytes = 12;
constexpr std::uint64_t kChunkHeaderBytes = 8;
constexpr std::uint64_t kPlainFormatBytes = 16;
constexpr std::uint64_t kExtensibleFormatBytes = 40;
// Thousands of tiny chunks before the sound are no WAV file but a way to keep the reader busy.
constexpr int kMostChunks = 4096;
constexpr int kMostChannels = 8;
constexpr std::uint32_t kLowestRate = 1000;
constexpr std::uint32_t kHighestRate = 384000;

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;
constexpr std::size_t kSubFormatAt = 24;

struct Encoding {
    std::uint16_t tag;
    int bits;
    WaveEncoding encoding;
};

// Tag and bit depth must both match, so 24-bit PCM, for one, finds no row and becomes Other.
constexpr std::array kLightEncodings{
    Encoding{kPcm, 8, WaveEncoding::Unsigned8},
    Encoding{kPcm, 16, WaveEncoding::Signed16},
    Encoding{kPcm, 32, WaveEncoding::Signed32},
    Encoding{kFloat, 32, WaveEncoding::Float32},
};

struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    std::uint32_t rate = 0;
    int blockAlign = 0;
    int bits = 0;
};

struct Span {
    std::uint64_t offset = 0;
    std::uint64_t bytes = 0;
};

// Assembles `count` bytes from `at` as a little-endian number, last byte first: bytes 0x44 0xAC
// 0x00 0x00 give 44100.
std::uint32_t little(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// clear() comes first because an earlier short read leaves eof and fail set, which would make the
// seek and read do nothing; near the end of the stream the result is shorter than `count`.
std::string readAt(std::istream& in, std::uint64_t offset, std::uint64_t count) {
    std::string bytes(count, '\0');
    in.clear();
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Bytes 8 to 11 are skipped; blockAlign and bits sit at 12 and 14.
Format decodeFormat(std::string_view body) {
    Format format{.tag = static_cast<std::uint16_t>(little(body, 0, 2)),
                  .channels = static_cast<int>(little(body, 2, 2)),
                  .rate = little(body, 4, 4),
                  .blockAlign = static_cast<int>(little(body, 12, 2)),
                  .bits = static_cast<int>(little(body, 14, 2))};
    // An extensible header names its real encoding in the first bytes of its sub-format.
    if (format.tag == kExtensible && body.size() >= kExtensibleFormatBytes)
        format.tag = static_cast<std::uint16_t>(little(body, kSubFormatAt, 2));
    return format;
}

WaveEncoding encodingOf(const Format& format) {
    const auto* found =
        std::find_if(kLightEncodings.begin(), kLightEncodings.end(), [&](const Encoding& known) {
            return known.tag == format.tag && known.bits == format.bits;
        });
    return found == kLightEncodings.end() ? WaveEncoding::Other : found->encoding;
}

// For a light encoding the block must be exactly one sample per channel: 2 channels of 16 bits
// need a blockAlign of 4. Other encodings only need a block of at least one byte.
bool isReasonable(const Format& format, WaveEncoding encoding) {
    if (format.channels < 1 || format.channels > kMostChannels) return false;
    if (format.rate < kLowestRate || format.rate > kHighestRate) return false;
    if (format.blockAlign < 1) return false;
    return encoding == WaveEncoding::Other ||
           format.blockAlign == format.channels * format.bits / 8;
}

// A stream whose size cannot be told gives 0, so no chunk is walked and the layout is refused. The
// read position is left at the end, which is harmless because readAt seeks before each read.
std::uint64_t sizeOf(std::istream& in) {
    in.seekg(0, std::ios::end);
    const std::streamoff end = in.tellg();
    return end > 0 ? static_cast<std::uint64_t>(end) : 0;
}

}  // namespace

std::optional<WaveLayout> readWaveLayout(std::istream& in) {
    const std::uint64_t fileBytes = sizeOf(in);
    const std::string riff = readAt(in, 0, kRiffHeaderBytes);
    if (riff.size() < kRiffHeaderBytes || !riff.starts_with("RIFF") || riff.substr(8) != "WAVE")
        return std::nullopt;

    std::optional<Format> format;
    std::optional<Span> data;
    std::uint64_t at = kRiffHeaderBytes;
    // The walk ends once both chunks are found, after kMostChunks headers, or when the next
    // eight-byte header would not fit in the file.
    for (int chunk = 0; chunk < kMostChunks && at + kChunkHeaderBytes <= fileBytes; ++chunk) {
        if (format && data) break;
        const std::string header = readAt(in, at, kChunkHeaderBytes);
        if (header.size() < kChunkHeaderBytes) break;
        const std::uint64_t body = at + kChunkHeaderBytes;
        const std::uint64_t size = little(header, 4, 4);
        const std::uint64_t left = fileBytes - body;
        if (header.starts_with("fmt ")) {
            // A fmt chunk shorter than the plain 16 bytes, or one running past the end, refuses
            // the whole file; no more than 40 of its bytes are read.
            if (size < kPlainFormatBytes || size > left) return std::nullopt;
            format = decodeFormat(readAt(in, body, std::min(size, kExtensibleFormatBytes)));
        } else if (header.starts_with("data")) {
            // Unlike fmt, an overlong data chunk is clipped to `left` rather than refused.
            data = Span{body, std::min(size, left)};
        }
        // A chunk of size 3 puts the next header at body + 4.
        at = body + size + size % 2;  // chunks of odd size are padded to an even one
    }
    if (!format || !data) return std::nullopt;

    const WaveEncoding encoding = encodingOf(*format);
    if (!isReasonable(*format, encoding)) return std::nullopt;
    const auto frameBytes = static_cast<std::uint64_t>(format->blockAlign);
    // Bytes of a partial frame at the end are dropped: 1003 data bytes with a blockAlign of 4
    // leave 1000.
    const std::uint64_t wholeFrames = data->bytes - data->bytes % frameBytes;
    if (wholeFrames == 0) return std::nullopt;
    return WaveLayout{.encoding = encoding,
                      .channels = format->channels,
                      .rate = static_cast<int>(format->rate),
                      .frameBytes = format->blockAlign,
                      .dataOffset = data->offset,
                      .dataBytes = wholeFrames};
}

bool streamsLightly(const WaveLayout& layout) {
    return layout.encoding != WaveEncoding::Other;
}

}  // namespace kremnedol
