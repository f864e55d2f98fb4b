#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kremnedol {

// Line-oriented Windows-1251 text files. Lines come and go as UTF-8; CR LF is written,
// LF alone is accepted on reading. A file that ends with a line break has no empty last line.
std::optional<std::vector<std::string>> readLines(const std::filesystem::path& file);
std::optional<std::string> readFirstLine(const std::filesystem::path& file);

// Plain create-or-overwrite. Returns false when any write fails.
bool writeLines(const std::filesystem::path& file, const std::vector<std::string>& lines);
bool appendLine(const std::filesystem::path& file, const std::string& line);

// Replaces `file` so that a failure at any point leaves the old file whole: a temporary file
// beside it is written, synced and renamed over the target, then the folder is synced.
bool replaceFileAtomically(const std::filesystem::path& file, const std::string& bytes);
bool writeLinesAtomically(const std::filesystem::path& file, const std::vector<std::string>& lines);

std::string joinCrLf(const std::vector<std::string>& lines);

}  // namespace kremnedol
