#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace csf {

// The first `limit` bytes of a regular file (all of it when shorter); nullopt when it cannot be
// opened or read. Callers pass one byte more than they accept to notice an over-long file.
std::optional<std::string> readAtMost(const char* path, std::size_t limit);

// Writes "<target>.tmp", syncs it and renames it over target, so target is either left as it was
// or holds all of bytes. The temporary file never outlives a failure.
bool replaceFileAtomically(const std::string& target, std::string_view bytes);

}  // namespace csf
