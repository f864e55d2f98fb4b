/*
 * Encodes content, decodes it into the same folder and checks that the same bytes come back, for
 * text, every byte value, empty input and several megabytes. Each key from 1 to 9 must hide a
 * known name. Encodings made with different keys must be the same size and differ in more than
 * half their bytes. The decoded file must be named from the encoded file's base name and the asked
 * extension. Decoding must also truncate a longer old plain file.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "csf.h"
#include "csf_test_support.h"

namespace {

using namespace csf_test;

struct Content {
    const char* name;
    std::string bytes;
};

// gtest shows the case by its name, not by its bytes, which change from build to build.
void PrintTo(const Content& c, std::ostream* os) {
    *os << c.name;
}

// Returns 768 bytes: the values 0 to 255 in order, repeated three times.
std::string everyByteValue() {
    std::string bytes;
    for (int round = 0; round < 3; ++round) {
        for (int value = 0; value < 256; ++value) bytes += static_cast<char>(value);
    }
    return bytes;
}

// Several megabytes mixing text, runs and noise, so deflate uses every kind of block.
std::string large() {
    std::string bytes;
    // Each of the 40 parts adds 400 copies of kSaveLines, a run of 20000 bytes equal to the part
    // number, and noise(100000, part); the runs alone come to 800000 bytes.
    for (int part = 0; part < 40; ++part) {
        for (int line = 0; line < 400; ++line) bytes += kSaveLines;
        bytes += std::string(20000, static_cast<char>(part));
        bytes += noise(100000, static_cast<unsigned>(part));
    }
    return bytes;
}

class RoundTrip : public testing::TestWithParam<Content> {};

TEST_P(RoundTrip, DecodingGivesBackTheSameBytes) {
    TempFolder dir;
    const std::string& bytes = GetParam().bytes;
    writeFile(dir.file("game.gsf"), bytes);
    ASSERT_EQ(CodeFile(dir.file("game.gsf").c_str(), dir.file("game.gcf").c_str(), ".gsf", 0, 7),
              CSF_OK);
    // The plain file is removed first, so the decode has to create it rather than find it already
    // there.
    std::filesystem::remove(dir.file("game.gsf"));

    ASSERT_EQ(DeCodeFile(dir.file("game.gcf").c_str(), dir.slashed().c_str(), ".gsf"), CSF_OK);
    // EXPECT_TRUE on the comparison keeps a failure from printing megabytes of content, which
    // EXPECT_EQ would do.
    EXPECT_TRUE(readFile(dir.file("game.gsf")) == bytes);
    EXPECT_EQ(dir.names(), (std::set<std::string>{"game.gcf", "game.gsf"}));
}

INSTANTIATE_TEST_SUITE_P(
    Contents, RoundTrip,
    testing::Values(Content{"SaveLinesInWindows1251", kSaveLines},
                    Content{"NoFinalLineEnd", "\xCF\xF0\xE8\xE2\xE5\xF2\r\n\r\n\n\r42"},
                    Content{"EveryByteValue", everyByteValue()}, Content{"Empty", ""},
                    Content{"Large", large()}),
    [](const testing::TestParamInfo<Content>& info) { return info.param.name; });

TEST(Keys, EachKeyScramblesDifferentlyAndStillDecodes) {
    TempFolder dir;
    const std::string name = "\xC2\xE0\xF1\xFF \xCF\xF3\xEF\xEA\xE8\xED";  // "Вася Пупкин"
    const std::string plain = noise(3000, 1) + name + noise(3000, 2);
    writeFile(dir.file("plain.gsf"), plain);

    std::vector<std::string> encoded;
    for (int key = 1; key <= 9; ++key) {
        const std::string stem = "key" + std::to_string(key);
        ASSERT_EQ(CodeFile(dir.file("plain.gsf").c_str(), dir.file(stem + ".gcf").c_str(), ".gsf",
                           0, key),
                  CSF_OK);
        encoded.push_back(readFile(dir.file(stem + ".gcf")));
        // The name is placed in the middle of the noise, so each encoding must not contain it
        // verbatim.
        EXPECT_EQ(encoded.back().find(name), std::string::npos) << "key " << key;

        ASSERT_EQ(DeCodeFile(dir.file(stem + ".gcf").c_str(), dir.slashed().c_str(), ".gsf"),
                  CSF_OK);
        EXPECT_TRUE(readFile(dir.file(stem + ".gsf")) == plain) << "key " << key;
    }
    for (std::size_t a = 0; a < encoded.size(); ++a) {
        for (std::size_t b = a + 1; b < encoded.size(); ++b) {
            // Equal sizes are asserted first because inner_product walks b for as long as a. It
            // then counts the positions where the two encodings differ, over 36 pairs for keys 1
            // to 9.
            ASSERT_EQ(encoded[a].size(), encoded[b].size());
            const auto differing =
                std::inner_product(encoded[a].begin(), encoded[a].end(), encoded[b].begin(),
                                   std::size_t{0}, std::plus<>(), std::not_equal_to<>());
            EXPECT_GT(differing, encoded[a].size() / 2) << "keys " << a + 1 << " and " << b + 1;
        }
    }
}

struct Naming {
    const char* name;
    const char* encodedName;
    const char* extension;
    bool trailingSeparator;
    const char* plainName;
};

void PrintTo(const Naming& n, std::ostream* os) {
    *os << n.name;
}

class OutputName : public testing::TestWithParam<Naming> {};

TEST_P(OutputName, IsTheEncodedBaseNameWithTheAskedExtensionInTheGivenFolder) {
    const Naming& naming = GetParam();
    TempFolder source;
    TempFolder target;
    writeFile(source.file("plain"), kSaveLines);
    const std::string encoded = source.file(naming.encodedName);
    ASSERT_EQ(CodeFile(source.file("plain").c_str(), encoded.c_str(), naming.extension, 0, 2),
              CSF_OK);

    // Dropping the last character removes the trailing separator, so the folder path is tried both
    // with and without one.
    const std::string folder = naming.trailingSeparator
                                   ? target.slashed()
                                   : target.slashed().substr(0, target.slashed().size() - 1);
    ASSERT_EQ(DeCodeFile(encoded.c_str(), folder.c_str(), naming.extension), CSF_OK);
    EXPECT_EQ(target.names(), std::set<std::string>{naming.plainName});
    EXPECT_EQ(readFile(target.file(naming.plainName)), kSaveLines);
}

// "my.best.game.gcf" shows that only the last extension is replaced, and "noext" shows that the
// extension is appended when there is none.
INSTANTIATE_TEST_SUITE_P(
    Names, OutputName,
    testing::Values(Naming{"FolderWithSeparator", "game.gcf", ".gsf", true, "game.gsf"},
                    Naming{"FolderWithoutSeparator", "game.gcf", ".gsf", false, "game.gsf"},
                    Naming{"SeveralDots", "my.best.game.gcf", ".gsf", true, "my.best.game.gsf"},
                    Naming{"NoExtension", "noext", ".gsf", true, "noext.gsf"},
                    Naming{"OtherExtension", "game.gcf", ".sav", true, "game.sav"}),
    [](const testing::TestParamInfo<Naming>& info) { return info.param.name; });

TEST(Overwrite, DecodingReplacesALongerOldPlainFileWhole) {
    TempFolder dir;
    writeFile(dir.file("game.gsf"), kSaveLines);
    ASSERT_EQ(CodeFile(dir.file("game.gsf").c_str(), dir.file("game.gcf").c_str(), ".gsf", 0, 4),
              CSF_OK);
    // The old plain file is made longer than the decoded text, so an exact match afterwards shows
    // the file was truncated and not only overwritten from its start.
    writeFile(dir.file("game.gsf"), std::string(10000, 'x'));

    ASSERT_EQ(DeCodeFile(dir.file("game.gcf").c_str(), dir.slashed().c_str(), ".gsf"), CSF_OK);
    EXPECT_EQ(readFile(dir.file("game.gsf")), kSaveLines);
}

}  // namespace
