/*
 * Converts text between Windows-1251 bytes and UTF-8 one character at a time. Bytes below 0x80
 * pass through, 0xC0..0xFF follow a fixed offset, and the rest go through a 64-entry table that
 * encoding searches linearly. A small UTF-8 decoder steps through the input, and every conversion
 * writes '?' where a character cannot be carried instead of failing.
 */
#include "text/cp1251.h"

#include <array>
#include <cstdint>

namespace kremnedol {

namespace {

// Unicode code points of bytes 0x80..0xBF; 0 marks the undefined byte. 0xC0..0xFF map to
// U+0410..U+044F in order.
constexpr std::array<char16_t, 64> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

constexpr char kReplacement = '?';

// The three ranges map straight across; only the middle one needs the table.
char32_t toUnicode(unsigned char byte) {
    if (byte < 0x80) return byte;
    // Byte 0xC6 gives U+0416, the offset 6 carried over.
    if (byte >= 0xC0) return 0x0410 + (byte - 0xC0);
    return kHighHalf[byte - 0x80];
}

int fromUnicode(char32_t cp) {
    if (cp < 0x80) return static_cast<int>(cp);
    // Inverse of the offset range: U+0416 gives 0xC6.
    if (cp >= 0x0410 && cp <= 0x044F) return static_cast<int>(0xC0 + (cp - 0x0410));
    for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
        // Zero entries are skipped so the undefined byte is never produced; -1 tells the caller to
        // write '?'.
        if (kHighHalf[i] != 0 && kHighHalf[i] == cp) return static_cast<int>(0x80 + i);
    }
    return -1;
}

// Decodes one UTF-8 sequence at `pos`; returns false (and skips one byte) on broken input.
bool nextCodePoint(std::string_view text, std::size_t& pos, char32_t& cp) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    // The lead byte's high bits give the length: 0xD0 >> 5 is 6, so two bytes.
    int length = lead < 0x80           ? 1
                 : (lead >> 5) == 0x6  ? 2
                 : (lead >> 4) == 0xE  ? 3
                 : (lead >> 3) == 0x1E ? 4
                                       : 0;
    // A sequence cut off by the end of the text counts as broken.
    if (length == 0 || pos + length > text.size()) {
        ++pos;
        return false;
    }
    // Keeps the lead's payload bits: for length 2 the mask 0x7F >> 2 = 0x1F leaves five bits.
    cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto cont = static_cast<unsigned char>(text[pos + i]);
        if ((cont & 0xC0) != 0x80) {
            // Only the lead byte is skipped, so the next byte is tried again as a lead of its own.
            ++pos;
            return false;
        }
        cp = (cp << 6) | (cont & 0x3F);
    }
    pos += length;
    return true;
}

}  // namespace

// U+0410 becomes 0xD0 0x90: 0x410 >> 6 = 0x10 joins 0xC0, and the low six bits 0x10 join 0x80.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | ((cp >> 18) & 0x07));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string cp1251ToUtf8(std::string_view bytes) {
    std::string out;
    // A reserve hint only; a table character above U+07FF takes three bytes.
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        const char32_t cp = toUnicode(static_cast<unsigned char>(c));
        if (cp == 0) {
            out += kReplacement;
        } else {
            appendUtf8(out, cp);
        }
    }
    return out;
}

std::string utf8ToCp1251(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t cp = 0;
        // Each skipped broken byte yields its own '?'.
        const int byte = nextCodePoint(text, pos, cp) ? fromUnicode(cp) : -1;
        out += byte < 0 ? kReplacement : static_cast<char>(byte);
    }
    return out;
}

std::string repairedUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        char32_t cp = 0;
        if (nextCodePoint(bytes, pos, cp)) {
            appendUtf8(out, cp);
        } else {
            out += kReplacement;
        }
    }
    return out;
}

bool spellsInCp1251(std::string_view text) {
    // A round trip changes any character the code page lacks into '?', so the strings then differ.
    return cp1251ToUtf8(utf8ToCp1251(text)) == text;
}

}  // namespace kremnedol
