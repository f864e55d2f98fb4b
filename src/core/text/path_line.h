#pragma once

#include <filesystem>
#include <string>

namespace kremnedol {

// A path as one line of a text file ("last.sav"), and back. A path the line can hold as it is
// stays as it is. One it cannot - with a line break or another control character, or bytes that
// are not UTF-8 - is written after a "%" with each such byte, and each "%", as "%" and two hex
// digits. A full path begins with "/", so a line beginning with "%" is never a path written as
// it is.
std::string pathAsLine(const std::filesystem::path& path);
std::filesystem::path pathFromLine(const std::string& line);

}  // namespace kremnedol
