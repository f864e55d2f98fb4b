#include "text/line_file.h"

#include <algorithm>
#include <fstream>

#include "atomic_replace.h"
#include "regular_file.h"
#include "text/control_characters.h"
#include "text/cp1251.h"

namespace kremnedol {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
// Far above any file of the game; a larger one is not ours.
constexpr std::size_t kLargestTextFile = std::size_t{16} << 20;

// Every text the game writes to a file passes here, and loses its control characters: a line
// break inside a value would split it, and the others have no business in a file of lines.
std::string crLfLines(const std::vector<std::string>& lines,
                      std::string (*encode)(std::string_view)) {
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += encode(storableText(line));
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace

std::vector<std::string> decodeLines(std::string_view bytes) {
    const bool utf8 = bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark;
    if (utf8) bytes.remove_prefix(kUtf8Mark.size());
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(utf8 ? repairedUtf8(line) : cp1251ToUtf8(line));
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    return lines;
}

std::string joinCrLf(const std::vector<std::string>& lines) {
    return crLfLines(lines, utf8ToCp1251);
}

std::string encodeLines(const std::vector<std::string>& lines) {
    const bool spellable = std::all_of(lines.begin(), lines.end(), [](const std::string& line) {
        return spellsInCp1251(storableText(line));
    });
    // A Windows-1251 file may not begin with what reads as the mark ("п»ї").
    if (std::string bytes = joinCrLf(lines); spellable && !bytes.starts_with(kUtf8Mark)) {
        return bytes;
    }
    return std::string(kUtf8Mark) + crLfLines(lines, repairedUtf8);
}

std::optional<std::vector<std::string>> readLines(const std::filesystem::path& file) {
    const auto bytes = files::readRegularFile(file.string(), kLargestTextFile + 1);
    if (!bytes || bytes->size() > kLargestTextFile) return std::nullopt;
    return decodeLines(*bytes);
}

std::optional<std::string> readFirstLine(const std::filesystem::path& file) {
    auto lines = readLines(file);
    if (!lines) return std::nullopt;
    return lines->empty() ? std::string() : lines->front();
}

bool writeLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << encodeLines(lines);
    out.close();
    return !out.fail();
}

bool appendLine(const std::filesystem::path& file, const std::string& line) {
    return files::appendToRegularFile(file.string(), joinCrLf({line}));
}

bool writeLinesAtomically(const std::filesystem::path& file,
                          const std::vector<std::string>& lines) {
    return files::replaceFileAtomically(file.string(), encodeLines(lines));
}

}  // namespace kremnedol
