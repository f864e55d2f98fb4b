/*
 * Checks how GetZEMKVersion copies its three-character version text into buffers of several sizes.
 * It returns 3 in every case. It writes at most size minus one characters and then a terminating
 * zero. It writes nothing for a size of zero or less, and with no buffer it still gives the
 * length.
 */
#include <gtest/gtest.h>

#include <string>

#include "csf.h"

namespace {

struct VersionCase {
    int size;
    std::string expected;
};

void PrintTo(const VersionCase& c, std::ostream* os) {
    *os << "buffer of " << c.size;
}

class VersionText : public testing::TestWithParam<VersionCase> {};

TEST_P(VersionText, IsCutToTheBufferAndAlwaysTerminated) {
    // The '#' fill shows exactly which bytes the call wrote.
    char buffer[8] = {'#', '#', '#', '#', '#', '#', '#', '#'};
    EXPECT_EQ(GetZEMKVersion(buffer, GetParam().size), 3);
    EXPECT_EQ(std::string(buffer, sizeof buffer), GetParam().expected);
}

// With size 3, only the first two characters fit before the terminator.
INSTANTIATE_TEST_SUITE_P(Sizes, VersionText,
                         testing::Values(VersionCase{8, std::string("1.4\0####", 8)},
                                         VersionCase{4, std::string("1.4\0####", 8)},
                                         VersionCase{3, std::string("1.\0#####", 8)},
                                         VersionCase{1, std::string("\0#######", 8)},
                                         VersionCase{0, "########"}, VersionCase{-5, "########"}),
                         [](const testing::TestParamInfo<VersionCase>& info) {
                             const int size = info.param.size;
                             // A negative size gets a "Negative" prefix because gtest test names
                             // may not contain a minus sign.
                             return size < 0 ? "Negative" + std::to_string(-size)
                                             : "Size" + std::to_string(size);
                         });

TEST(VersionText, WithoutABufferOnlyTheLengthIsGiven) {
    EXPECT_EQ(GetZEMKVersion(nullptr, 8), 3);
}

}  // namespace
