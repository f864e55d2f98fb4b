/*
 * Checks the text form saves use for numbers. formatSaveReal writes a real as a fixed-width
 * scientific string. parseSaveReal reads that string back, along with other plain decimal
 * notations. parseSaveInt accepts only a whole signed 32-bit integer. Each test runs a table of
 * cases and labels every failure with its input, so one bad case does not hide the rest.
 */
#include "save_values.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kremnedol {
namespace {

// Every text is 23 characters: a sign column, one digit, a point, fourteen decimals, E, an
// exponent sign and four exponent digits. The sign column is a space for positives and for both
// zeros. For example, 36161 becomes 3.6161 with exponent +0004. The last case shows rounding to
// fifteen significant digits, so ...345.6 ends in ...346.
TEST(SaveValues, RealsTakeTwentyThreeCharacters) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {36161, " 3.61610000000000E+0004"},
        {-1.5, "-1.50000000000000E+0000"},
        {0, " 0.00000000000000E+0000"},
        {-0.0, " 0.00000000000000E+0000"},
        {0.001, " 1.00000000000000E-0003"},
        {1.0 / 3, " 3.33333333333333E-0001"},
        {1e300, " 1.00000000000000E+0300"},
        {-2.5e-100, "-2.50000000000000E-0100"},
        {123456789012345.6, " 1.23456789012346E+0014"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatSaveReal(c.value), c.text) << c.value;
    }
}

// The tolerance is relative, 1e-14 of the value, because fifteen digits leave an error near the
// last place. For 0.0 the tolerance is itself 0, so zero must come back exactly.
TEST(SaveValues, RealsComeBackToFifteenDigits) {
    for (const double value : {36161.0, -1.5, 0.0, 1.0 / 3, 1e300, 98765.4321}) {
        const auto back = parseSaveReal(formatSaveReal(value));
        ASSERT_TRUE(back.has_value()) << value;
        EXPECT_NEAR(*back, value, std::fabs(value) * 1e-14) << value;
    }
}

// Spaces around the number, a leading plus and a bare fraction are accepted. Empty text, NaN,
// infinity, an overflow such as 1e999, a comma separator or hex all give nullopt rather than a
// partial value.
TEST(SaveValues, ReadsAnyNotationOfAFiniteReal) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {" 3.61610000000000E+0004", 36161},
        {"36161", 36161},
        {"3.6161e4", 36161},
        {"+2.5", 2.5},
        {".5", 0.5},
        {"-7", -7},
        {" 1.5 ", 1.5},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1.0.0", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"1e999", std::nullopt},
        {"+-1", std::nullopt},
        {"1,5", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseSaveReal(c.text), c.value) << '"' << c.text << '"';
    }
}

// The bounds are exact: 2147483647 and -2147483648 parse, and one past either end is rejected. The
// minimum is written as -2147483647 - 1 so the expression stays an int. Fractions, trailing
// letters and a lone or doubled sign are rejected, so no field is half read.
TEST(SaveValues, ReadsOnlyWholeThirtyTwoBitIntegers) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"0", 0},
        {"-617", -617},
        {"+7", 7},
        {" 12 ", 12},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"FALSE", std::nullopt},
        {"", std::nullopt},
        {"1.5", std::nullopt},
        {"12abc", std::nullopt},
        {"+", std::nullopt},
        {"--1", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseSaveInt(c.text), c.value) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace kremnedol
