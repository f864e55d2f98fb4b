/*
 * Formats and parses single values of the plain save, one per line. Parsing trims blanks, allows a
 * leading plus sign and rejects any trailing text. Reals are written as a sign position followed
 * by a mantissa and a four-digit exponent. wrappingAdd adds in unsigned 32-bit arithmetic, so
 * additions wrap around instead of overflowing.
 */
#include "save_values.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace kremnedol {

namespace {

std::string_view trimBlanks(std::string_view line) {
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    // "  12 \t" becomes "12". An all-blank line gives an empty view.
    return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

// from_chars takes no plus sign; "+-1" must stay unreadable.
std::string_view numberText(std::string_view line) {
    line = trimBlanks(line);
    // "+5" becomes "5". "+-1" keeps its plus sign so that from_chars rejects it, and a lone "+"
    // stays and fails too.
    if (line.size() > 1 && line[0] == '+' && line[1] != '-') line.remove_prefix(1);
    return line;
}

template <typename Number>
std::optional<Number> parseWhole(std::string_view line) {
    const std::string_view text = numberText(line);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // A stop short of the end rejects text such as "12abc". An out-of-range value sets an error
    // and gives nullopt.
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::string formatSaveInt(int value) {
    return std::to_string(value);
}

std::string formatSaveReal(double value) {
    // -0.0 compares equal to 0, so it is replaced by positive zero.
    if (value == 0) value = 0;  // no "-0"
    char mantissa[48];
    std::snprintf(mantissa, sizeof mantissa, "%.14E", std::fabs(value));
    const char sign = value < 0 ? '-' : ' ';
    const std::string_view text(mantissa);
    const std::size_t e = text.find('E');
    if (e == std::string_view::npos) return sign + std::string(text);  // not finite
    // 36161 prints as "3.61610000000000E+04". The exponent is read back and rewritten as "+0004",
    // giving " 3.61610000000000E+0004".
    const long exponent = std::strtol(mantissa + e + 1, nullptr, 10);
    char out[48];
    std::snprintf(out, sizeof out, "%c%.*sE%c%04ld", sign, static_cast<int>(e), mantissa,
                  exponent < 0 ? '-' : '+', std::labs(exponent));
    return out;
}

std::string formatSaveBool(bool value) {
    return value ? "TRUE" : "FALSE";
}

std::optional<int> parseSaveInt(std::string_view line) {
    return parseWhole<int>(line);
}

std::optional<double> parseSaveReal(std::string_view line) {
    const auto value = parseWhole<double>(line);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

bool parseSaveBool(std::string_view line) {
    // No trimming is done: " TRUE" or "true" reads as false.
    return line == "TRUE";
}

int wrappingAdd(int value, int amount) {
    // Unsigned addition wraps modulo 2^32: 2147483647 plus 1 gives -2147483648.
    return static_cast<int>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(amount));
}

}  // namespace kremnedol
