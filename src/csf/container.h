#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace csf {

// A save is a few kilobytes; the cap keeps a hostile header from asking for a huge buffer.
inline constexpr std::size_t kMaxPlainSize = std::size_t{64} << 20;

// The stored extension becomes part of a file name on decoding, so it may not leave the folder.
bool isValidExtension(std::string_view extension);
bool isValidKey(int key);

// The largest encoded file that can hold a plain file of kMaxPlainSize.
std::size_t maxEncodedSize();

// The whole encoded file for plain content. Expects a valid extension and key.
std::string pack(std::string_view plain, std::string_view extension, int key);

struct Unpacked {
    int result;  // a CsfResult
    std::string extension;
    std::string plain;
};

// Checks every field of an encoded file and, when all agree, gives back its plain content.
Unpacked unpack(std::string_view encoded);

}  // namespace csf
