/*
 * Tests the argument, read, write and size errors of CodeFile and DeCodeFile, and that each
 * failure leaves the folder without output or temporary files. The fixture writes kSaveLines to
 * game.gsf in a fresh temp folder. Tests encode it to game.gcf and decode back into the same
 * folder, given with a trailing separator. BadArguments runs each malformed call as a named case,
 * expects CSF_ERR_ARGUMENTS, and checks that game.gsf is still the only file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <set>
#include <string>

#include "csf.h"
#include "csf_test_support.h"

namespace {

using namespace csf_test;

class Errors : public testing::Test {
protected:
    void SetUp() override { writeFile(plain(), kSaveLines); }

    std::string plain() const { return dir.file("game.gsf"); }
    std::string encoded() const { return dir.file("game.gcf"); }
    // In the cases shown, mode 0 is accepted while 1 and -1 are refused; keys 1 to 9 are accepted.
    int encodeWith(const char* extension, int mode, int key) {
        return CodeFile(plain().c_str(), encoded().c_str(), extension, mode, key);
    }
    std::set<std::string> onlyThePlainFile() const { return {"game.gsf"}; }

    TempFolder dir;
};

struct BadCall {
    const char* name;
    // Takes the fixture's plain and encoded paths, so each case can put real paths around the one
    // bad argument.
    std::function<int(const std::string& plain, const std::string& encoded)> call;
};

// gtest shows the case by its name, not by its bytes, which change from build to build.
void PrintTo(const BadCall& c, std::ostream* os) {
    *os << c.name;
}

class BadArguments : public Errors, public testing::WithParamInterface<BadCall> {};

TEST_P(BadArguments, AreRefusedAndWriteNothing) {
    EXPECT_EQ(GetParam().call(plain(), encoded()), CSF_ERR_ARGUMENTS);
    EXPECT_EQ(dir.names(), onlyThePlainFile());
}

int code(const std::string& plain, const std::string& encoded, const char* extension, int mode,
         int key) {
    return CodeFile(plain.c_str(), encoded.c_str(), extension, mode, key);
}

// The extension must start with a dot, have more after it, contain no slash or backslash and be
// under 16 characters. Decode calls name /tmp/ but must be refused before writing anything there.
INSTANTIATE_TEST_SUITE_P(
    Calls, BadArguments,
    testing::Values(
        BadCall{"NullPlainPath",
                [](auto&, auto& e) { return CodeFile(nullptr, e.c_str(), ".gsf", 0, 1); }},
        BadCall{"EmptyPlainPath",
                [](auto&, auto& e) { return CodeFile("", e.c_str(), ".gsf", 0, 1); }},
        BadCall{"NullEncodedPath",
                [](auto& p, auto&) { return CodeFile(p.c_str(), nullptr, ".gsf", 0, 1); }},
        BadCall{"EmptyEncodedPath",
                [](auto& p, auto&) { return CodeFile(p.c_str(), "", ".gsf", 0, 1); }},
        BadCall{"NullExtension", [](auto& p, auto& e) { return code(p, e, nullptr, 0, 1); }},
        BadCall{"ExtensionWithoutDot", [](auto& p, auto& e) { return code(p, e, "gsf", 0, 1); }},
        BadCall{"ExtensionOnlyDot", [](auto& p, auto& e) { return code(p, e, ".", 0, 1); }},
        BadCall{"ExtensionWithSlash", [](auto& p, auto& e) { return code(p, e, ".a/b", 0, 1); }},
        BadCall{"ExtensionWithBackslash",
                [](auto& p, auto& e) { return code(p, e, ".a\\b", 0, 1); }},
        BadCall{"ExtensionOf16Chars",
                [](auto& p, auto& e) { return code(p, e, ".abcdefghijklmno", 0, 1); }},
        BadCall{"ModeOne", [](auto& p, auto& e) { return code(p, e, ".gsf", 1, 1); }},
        BadCall{"ModeMinusOne", [](auto& p, auto& e) { return code(p, e, ".gsf", -1, 1); }},
        BadCall{"KeyZero", [](auto& p, auto& e) { return code(p, e, ".gsf", 0, 0); }},
        BadCall{"KeyTen", [](auto& p, auto& e) { return code(p, e, ".gsf", 0, 10); }},
        BadCall{"DecodeNullPath",
                [](auto&, auto&) { return DeCodeFile(nullptr, "/tmp/", ".gsf"); }},
        BadCall{"DecodeEmptyPath", [](auto&, auto&) { return DeCodeFile("", "/tmp/", ".gsf"); }},
        BadCall{"DecodeNullFolder",
                [](auto& p, auto&) { return DeCodeFile(p.c_str(), nullptr, ".gsf"); }},
        BadCall{"DecodeEmptyFolder",
                [](auto& p, auto&) { return DeCodeFile(p.c_str(), "", ".gsf"); }},
        BadCall{"DecodeNullExtension",
                [](auto&, auto& e) { return DeCodeFile(e.c_str(), "/tmp/", nullptr); }},
        BadCall{"DecodeExtensionWithSlash",
                [](auto&, auto& e) { return DeCodeFile(e.c_str(), "/tmp/", "./x"); }},
        BadCall{"DecodePathWithoutName",
                [](auto& p, auto&) {
                    // The folder up to and including its last separator, passed as the file to
                    // decode: a path with no file name after it.
                    const std::string folder = p.substr(0, p.rfind('/') + 1);
                    return DeCodeFile(folder.c_str(), folder.c_str(), ".gsf");
                }}),
    [](const testing::TestParamInfo<BadCall>& info) { return info.param.name; });

TEST_F(Errors, BoundaryKeysAndTheLongestExtensionAreAccepted) {
    // Keys 1 and 9 are the ends of the accepted range, and ".abcdefghijklmn" has 15 characters,
    // one under the 16 that are refused.
    for (const int key : {1, 9}) {
        ASSERT_EQ(encodeWith(".abcdefghijklmn", 0, key), CSF_OK) << "key " << key;
        std::filesystem::remove(plain());
        // The output takes the encoded file's stem plus the given extension, so it lands as
        // game.abcdefghijklmn beside game.gcf.
        ASSERT_EQ(DeCodeFile(encoded().c_str(), dir.slashed().c_str(), ".abcdefghijklmn"), CSF_OK);
        EXPECT_EQ(readFile(dir.file("game.abcdefghijklmn")), kSaveLines);
        // The plain file is written again because the next key encodes from it.
        writeFile(plain(), kSaveLines);
    }
}

// A missing file and a directory in place of a file both count as read errors, for either call.
TEST_F(Errors, UnreadableInputs) {
    std::filesystem::create_directory(dir.file("folder.gsf"));
    std::filesystem::create_directory(dir.file("folder.gcf"));
    EXPECT_EQ(CodeFile(dir.file("missing.gsf").c_str(), encoded().c_str(), ".gsf", 0, 1),
              CSF_ERR_READ);
    EXPECT_EQ(CodeFile(dir.file("folder.gsf").c_str(), encoded().c_str(), ".gsf", 0, 1),
              CSF_ERR_READ);
    EXPECT_EQ(DeCodeFile(dir.file("missing.gcf").c_str(), dir.slashed().c_str(), ".gsf"),
              CSF_ERR_READ);
    EXPECT_EQ(DeCodeFile(dir.file("folder.gcf").c_str(), dir.slashed().c_str(), ".gsf"),
              CSF_ERR_READ);
    // Only the two folders made here are new: a failed read creates no output file.
    EXPECT_EQ(dir.names(), (std::set<std::string>{"folder.gcf", "folder.gsf", "game.gsf"}));
}

TEST_F(Errors, UnwritableOutputsLeaveNoTemporaryFile) {
    // The parent folder does not exist, so the output cannot be created.
    EXPECT_EQ(CodeFile(plain().c_str(), dir.file("missing/game.gcf").c_str(), ".gsf", 0, 1),
              CSF_ERR_WRITE);
    ASSERT_EQ(encodeWith(".gsf", 0, 1), CSF_OK);
    EXPECT_EQ(DeCodeFile(encoded().c_str(), dir.file("missing/").c_str(), ".gsf"), CSF_ERR_WRITE);

    std::filesystem::create_directory(dir.file("taken.gcf"));
    // A directory already holds the output's name, so the finished file cannot be put in its
    // place.
    EXPECT_EQ(CodeFile(plain().c_str(), dir.file("taken.gcf").c_str(), ".gsf", 0, 1),
              CSF_ERR_WRITE);
    // Only the one good encoding and the blocking folder remain, so the failed writes left no
    // temporary files.
    EXPECT_EQ(dir.names(), (std::set<std::string>{"game.gcf", "game.gsf", "taken.gcf"}));
}

TEST_F(Errors, PlainFilesUpToTheCapAreEncodedAndLargerOnesRefused) {
    constexpr std::uintmax_t kCap = std::uintmax_t{64} << 20;
    // Exactly 64 MiB (67108864 bytes), filled with zeros, must encode and decode back to the same
    // size.
    std::filesystem::resize_file(plain(), kCap);
    ASSERT_EQ(encodeWith(".gsf", 0, 5), CSF_OK);
    std::filesystem::remove(plain());
    ASSERT_EQ(DeCodeFile(encoded().c_str(), dir.slashed().c_str(), ".gsf"), CSF_OK);
    EXPECT_EQ(std::filesystem::file_size(plain()), kCap);

    std::filesystem::resize_file(plain(), kCap + 1);
    // The old encoding is removed first, so the final check also shows that the refused call
    // created no new game.gcf.
    std::filesystem::remove(encoded());
    EXPECT_EQ(encodeWith(".gsf", 0, 5), CSF_ERR_TOO_LARGE);
    EXPECT_EQ(dir.names(), onlyThePlainFile());
}

}  // namespace
