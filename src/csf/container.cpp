#include "container.h"

#include <zlib.h>

#include <cstdint>
#include <new>
#include <optional>

#include "byte_reader.h"
#include "csf.h"
#include "key_stream.h"

// Layout, multi-byte numbers little-endian:
//   "KCSF", format version (1 byte), key (1 byte), extension length (1 byte), extension,
//   plain size (4), packed size (4),
//   the zlib stream of the plain content XORed with the key stream (packed size bytes),
//   CRC-32 of the plain content (4), CRC-32 of every byte before it (4).
// The last checksum catches a changed byte anywhere, even in the header or in the unused bits
// of the last deflate byte, which decoding alone would not notice.

namespace csf {

namespace {

constexpr std::string_view kSignature = "KCSF";
constexpr std::uint8_t kFormatVersion = 1;
constexpr std::size_t kMaxExtensionLength = 15;
constexpr std::size_t kCrcSize = 4;
// Deflate cannot expand data by more than this factor, so a header claiming more is lying.
constexpr std::uint64_t kMaxDeflateRatio = 1032;

struct Header {
    int key = 0;
    std::string_view extension;
    std::uint32_t plainSize = 0;
    std::uint32_t packedSize = 0;
};

std::uint32_t crcOf(std::string_view bytes) {
    return static_cast<std::uint32_t>(crc32_z(
        crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

std::size_t maxPackedSize() {
    return compressBound(kMaxPlainSize);
}

std::string deflate(std::string_view plain) {
    std::string packed(compressBound(plain.size()), '\0');
    uLongf packedSize = packed.size();
    const int status =
        compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                  reinterpret_cast<const Bytef*>(plain.data()), plain.size(), Z_BEST_COMPRESSION);
    // With a buffer of compressBound() the only possible failure is memory.
    if (status != Z_OK) throw std::bad_alloc();
    packed.resize(packedSize);
    return packed;
}

std::optional<std::string> inflate(std::string_view packed, std::uint32_t plainSize) {
    std::string plain(plainSize, '\0');
    uLongf producedSize = plainSize;
    uLong consumedSize = packed.size();
    const int status = uncompress2(reinterpret_cast<Bytef*>(plain.data()), &producedSize,
                                   reinterpret_cast<const Bytef*>(packed.data()), &consumedSize);
    if (status == Z_MEM_ERROR) throw std::bad_alloc();
    if (status != Z_OK || producedSize != plainSize || consumedSize != packed.size()) {
        return std::nullopt;
    }
    return plain;
}

// A file cut inside the signature is still one of ours, only damaged.
int checkSignature(std::string_view file) {
    const std::string_view head = file.substr(0, kSignature.size());
    if (head == kSignature) return CSF_OK;
    const bool cutShort = !head.empty() && head.size() < kSignature.size() &&
                          kSignature.substr(0, head.size()) == head;
    return cutShort ? CSF_ERR_DAMAGED : CSF_ERR_NOT_ENCODED;
}

std::optional<Header> readHeader(ByteReader& in) {
    std::uint8_t key = 0;
    std::uint8_t extensionLength = 0;
    Header header;
    if (!in.u8(key) || !in.u8(extensionLength) || !in.take(extensionLength, header.extension) ||
        !in.u32(header.plainSize) || !in.u32(header.packedSize)) {
        return std::nullopt;
    }
    header.key = key;
    return header;
}

bool isPlausible(const Header& header, std::size_t bytesAfterHeader) {
    return isValidKey(header.key) && isValidExtension(header.extension) &&
           header.plainSize <= kMaxPlainSize && header.packedSize <= maxPackedSize() &&
           header.plainSize <= kMaxDeflateRatio * header.packedSize &&
           bytesAfterHeader == header.packedSize + kCrcSize;
}

// The file without its closing checksum, when that checksum matches.
std::optional<std::string_view> checkedBody(std::string_view file) {
    if (file.size() < kCrcSize) return std::nullopt;
    const std::string_view body = file.substr(0, file.size() - kCrcSize);
    ByteReader trailer(file.substr(body.size()));
    std::uint32_t storedCrc = 0;
    if (!trailer.u32(storedCrc) || storedCrc != crcOf(body)) return std::nullopt;
    return body;
}

Unpacked failure(int result) {
    return Unpacked{result, {}, {}};
}

}  // namespace

bool isValidExtension(std::string_view extension) {
    return extension.size() >= 2 && extension.size() <= kMaxExtensionLength &&
           extension.front() == '.' &&
           extension.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

bool isValidKey(int key) {
    return key >= 1 && key <= 9;
}

std::size_t maxEncodedSize() {
    return kSignature.size() + 3 + kMaxExtensionLength + 2 * 4 + maxPackedSize() + 2 * kCrcSize;
}

std::string pack(std::string_view plain, std::string_view extension, int key) {
    std::string packed = deflate(plain);
    applyKeyStream(packed, key);
    std::string file(kSignature);
    file += static_cast<char>(kFormatVersion);
    file += static_cast<char>(key);
    file += static_cast<char>(extension.size());
    file += extension;
    appendU32(file, static_cast<std::uint32_t>(plain.size()));
    appendU32(file, static_cast<std::uint32_t>(packed.size()));
    file += packed;
    appendU32(file, crcOf(plain));
    appendU32(file, crcOf(file));
    return file;
}

Unpacked unpack(std::string_view encoded) {
    if (const int signature = checkSignature(encoded); signature != CSF_OK) {
        return failure(signature);
    }
    if (encoded.size() <= kSignature.size()) return failure(CSF_ERR_DAMAGED);
    // A later format may checksum differently, so the version is judged before the checksum.
    if (static_cast<std::uint8_t>(encoded[kSignature.size()]) != kFormatVersion) {
        return failure(CSF_ERR_VERSION);
    }
    const std::optional<std::string_view> body = checkedBody(encoded);
    if (!body) return failure(CSF_ERR_DAMAGED);

    ByteReader in(body->substr(kSignature.size() + 1));
    const std::optional<Header> header = readHeader(in);
    if (!header || !isPlausible(*header, in.remaining())) return failure(CSF_ERR_DAMAGED);

    // isPlausible() has matched the sizes against what is left, so these reads succeed.
    std::string_view scrambled;
    std::uint32_t plainCrc = 0;
    in.take(header->packedSize, scrambled);
    in.u32(plainCrc);
    std::string packed(scrambled);
    applyKeyStream(packed, header->key);
    std::optional<std::string> plain = inflate(packed, header->plainSize);
    if (!plain || crcOf(*plain) != plainCrc) return failure(CSF_ERR_DAMAGED);
    return Unpacked{CSF_OK, std::string(header->extension), std::move(*plain)};
}

}  // namespace csf
