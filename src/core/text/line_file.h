#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kremnedol {

// Line-oriented text files. Lines come and go as UTF-8; CR LF is written, LF alone is accepted
// on reading. A file that ends with a line break has no empty last line. Every line written
// loses its control characters (storableText), whichever file it goes to.
//
// The game's files are in Windows-1251. A file whose lines that code page cannot spell (a path
// with "é", say) is written in UTF-8 behind a byte-order mark instead, and read back as such.
std::vector<std::string> decodeLines(std::string_view bytes);
std::string encodeLines(const std::vector<std::string>& lines);
// Always Windows-1251; a character it lacks becomes '?'.
std::string joinCrLf(const std::vector<std::string>& lines);

// Only regular files are read; a FIFO or a device reads as unreadable without waiting.
std::optional<std::vector<std::string>> readLines(const std::filesystem::path& file);
std::optional<std::string> readFirstLine(const std::filesystem::path& file);

// Plain create-or-overwrite. Returns false when any write fails.
bool writeLines(const std::filesystem::path& file, const std::vector<std::string>& lines);
// Adds a Windows-1251 line to a list that older versions wrote in that code page; only to a
// regular file.
bool appendLine(const std::filesystem::path& file, const std::string& line);

// Replaces `file` so that a failure at any point leaves the old file whole.
bool writeLinesAtomically(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace kremnedol
