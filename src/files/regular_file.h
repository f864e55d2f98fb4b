#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace files {

enum class FileKind { Missing, Regular, Other };

// What is at `path`, following links, judged without opening it: a FIFO, a device or a folder
// is Other, so a caller can refuse it before anything could block.
FileKind kindOf(const std::string& path);

// The first `limit` bytes of a regular file (all of it when shorter); nullopt when it is not a
// regular file or cannot be read. Opening never waits for a writer at a FIFO. Callers pass one
// byte more than they accept to notice an over-long file.
std::optional<std::string> readRegularFile(const std::string& path, std::size_t limit);

// Adds bytes at the end of a regular file, creating it when missing; false for anything else,
// again without waiting at a FIFO.
bool appendToRegularFile(const std::string& path, std::string_view bytes);

}  // namespace files
