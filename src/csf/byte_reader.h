#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace csf {

// Multi-byte numbers of the encoded file are little-endian.
inline void appendU32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// Reads fields off the front of a byte string; every read fails cleanly past the end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    std::size_t remaining() const { return bytes_.size() - position_; }

    bool take(std::size_t count, std::string_view& out) {
        if (count > remaining()) return false;
        out = bytes_.substr(position_, count);
        position_ += count;
        return true;
    }

    bool u8(std::uint8_t& out) {
        std::string_view byte;
        if (!take(1, byte)) return false;
        out = static_cast<std::uint8_t>(byte[0]);
        return true;
    }

    bool u32(std::uint32_t& out) {
        std::string_view field;
        if (!take(4, field)) return false;
        out = 0;
        for (int i = 3; i >= 0; --i) out = (out << 8) | static_cast<std::uint8_t>(field[i]);
        return true;
    }

private:
    std::string_view bytes_;
    std::size_t position_ = 0;
};

}  // namespace csf
