/*
 * Turns a filesystem path into one text line and back. A path not starting with "%", and left
 * unchanged by both storableText and repairedUtf8, is written as it is. Any other path is written
 * after a "%", with each byte that cannot stand alone turned into "%" and two hex digits.
 */
#include "text/path_line.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <string_view>

#include "text/control_characters.h"
#include "text/cp1251.h"

namespace kremnedol {

namespace {

constexpr char kEscape = '%';

bool holdsAsItIs(std::string_view path) {
    return !path.starts_with(kEscape) && storableText(path) == path && repairedUtf8(path) == path;
}

// How many bytes at the start of `rest` spell one UTF-8 character that reads back as written;
// 0 when they spell none.
std::size_t characterLength(std::string_view rest) {
    // Tries prefixes of one to four bytes, never past the end, and takes the shortest one.
    for (std::size_t length = 1; length <= std::min<std::size_t>(4, rest.size()); ++length) {
        const std::string_view piece = rest.substr(0, length);
        if (repairedUtf8(piece) == piece) return length;
    }
    return 0;
}

bool keepsAsItIs(std::string_view character) {
    // A character of more than one byte is always kept. A single byte is kept only when
    // storableText leaves it unchanged and it is not "%".
    return character.size() > 1 ||
           (storableText(character) == character && character[0] != kEscape);
}

std::string escaped(std::string_view path) {
    std::string line(1, kEscape);
    while (!path.empty()) {
        const std::size_t length = characterLength(path);
        if (length > 0 && keepsAsItIs(path.substr(0, length))) {
            line += path.substr(0, length);
            path.remove_prefix(length);
            continue;
        }
        char hex[4];
        // When no character is found, or it may not be kept, only its first byte is escaped and
        // the scan moves on by one byte. For example, "/a%b" becomes "%/a%25b".
        std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(path.front()));
        line += hex;
        path.remove_prefix(1);
    }
    return line;
}

std::optional<char> hexByte(std::string_view digits) {
    if (digits.size() != 2 || !std::isxdigit(static_cast<unsigned char>(digits[0])) ||
        !std::isxdigit(static_cast<unsigned char>(digits[1]))) {
        return std::nullopt;
    }
    return static_cast<char>(std::stoi(std::string(digits), nullptr, 16));
}

std::string unescaped(std::string_view line) {
    std::string path;
    for (std::size_t pos = 0; pos < line.size(); ++pos) {
        // A "%" is decoded only when exactly two hex digits follow it. A "%" near the end, or one
        // followed by other characters, stays a literal byte.
        const auto byte = line[pos] == kEscape ? hexByte(line.substr(pos + 1, 2)) : std::nullopt;
        path += byte.value_or(line[pos]);
        if (byte) pos += 2;
    }
    return path;
}

}  // namespace

std::string pathAsLine(const std::filesystem::path& file) {
    const std::string& path = file.native();
    return holdsAsItIs(path) ? path : escaped(path);
}

std::filesystem::path pathFromLine(const std::string& line) {
    if (!line.starts_with(kEscape)) return line;
    return unescaped(std::string_view(line).substr(1));
}

}  // namespace kremnedol
