#pragma once

#include <string>
#include <string_view>

namespace kremnedol {

// The game keeps text as UTF-8 and speaks Windows-1251 only at file edges.
// A byte the code page leaves undefined (0x98) reads as '?'; a character the code page lacks,
// or broken UTF-8, is written as '?'. Nothing here throws.
std::string cp1251ToUtf8(std::string_view bytes);
std::string utf8ToCp1251(std::string_view text);

// The text with each broken UTF-8 sequence replaced by '?'.
std::string repairedUtf8(std::string_view bytes);
// Whether Windows-1251 can spell every character of the UTF-8 text.
bool spellsInCp1251(std::string_view text);

// Appends one character as UTF-8.
void appendUtf8(std::string& out, char32_t codePoint);

}  // namespace kremnedol
