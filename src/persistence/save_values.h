#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kremnedol {

// Single values of the plain save, one per line.

std::string formatSaveInt(int value);
// 23 characters: sign position, one digit, point, fourteen digits, "E", exponent sign and four
// digits, e.g. " 3.61610000000000E+0004".
std::string formatSaveReal(double value);
std::string formatSaveBool(bool value);

// Strict: the whole line (blanks around it allowed) must be the number, or nothing is returned.
std::optional<int> parseSaveInt(std::string_view line);
// Any decimal or exponent notation of a finite number.
std::optional<double> parseSaveReal(std::string_view line);
// True exactly for "TRUE"; any other line is false.
bool parseSaveBool(std::string_view line);

// Adds as 32-bit numbers do, wrapping around, so that a value stored with an amount added
// always comes back when the amount is taken off again.
int wrappingAdd(int value, int amount);

}  // namespace kremnedol
