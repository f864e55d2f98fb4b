/*
 * Checks that failed encodes and decodes leave an existing encoded file and its plain twin exactly
 * as they were, with no stray file in the folder. SetUp builds that pair with one encode and keeps
 * its bytes. Each test then forces one failure and calls expectUntouched, which compares both
 * files and the exact set of names.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "csf.h"
#include "csf_test_support.h"
#include "file_size_limit.h"

namespace {

using namespace csf_test;

// An old save and an old plain file sit where the new ones would go; every failure must leave
// them as they were, with no temporary file beside them.
class ExistingTarget : public testing::Test {
protected:
    void SetUp() override {
        // The write-failure tests expect CSF_ERR_WRITE under a 50000-byte limit, so they rely on
        // this input encoding and decoding to more than that.
        writeFile(dir.file("new.gsf"), noise(200000, 9));
        writeFile(dir.file("game.gsf"), oldPlain);
        ASSERT_EQ(
            CodeFile(dir.file("game.gsf").c_str(), dir.file("game.gcf").c_str(), ".gsf", 0, 1),
            CSF_OK);
        oldEncoded = readFile(dir.file("game.gcf"));
    }

    void expectUntouched() const {
        EXPECT_EQ(readFile(dir.file("game.gcf")), oldEncoded);
        EXPECT_EQ(readFile(dir.file("game.gsf")), oldPlain);
        // The name set catches a temporary file left beside the targets even when both targets
        // still match.
        EXPECT_EQ(dir.names(), (std::set<std::string>{"game.gcf", "game.gsf", "new.gsf"}));
    }

    TempFolder dir;
    const std::string oldPlain = kSaveLines;
    std::string oldEncoded;
};

TEST_F(ExistingTarget, SurvivesRefusedEncodes) {
    const std::string target = dir.file("game.gcf");
    EXPECT_EQ(CodeFile(dir.file("missing.gsf").c_str(), target.c_str(), ".gsf", 0, 1),
              CSF_ERR_READ);
    // A key of 0 is expected to be refused as a bad argument before anything is written.
    EXPECT_EQ(CodeFile(dir.file("new.gsf").c_str(), target.c_str(), ".gsf", 0, 0),
              CSF_ERR_ARGUMENTS);
    expectUntouched();
}

TEST_F(ExistingTarget, SurvivesAnEncodeWhoseWriteFailsHalfWay) {
    int result = CSF_OK;
    {
        // The limit lives only inside the braces, so expectUntouched reads the files back without
        // it.
        FileSizeLimit limit(50000);
        result = CodeFile(dir.file("new.gsf").c_str(), dir.file("game.gcf").c_str(), ".gsf", 0, 2);
    }
    EXPECT_EQ(result, CSF_ERR_WRITE);
    expectUntouched();
}

TEST_F(ExistingTarget, SurvivesADamagedEncodedFile) {
    oldEncoded[oldEncoded.size() / 2] ^= 0x10;
    writeFile(dir.file("game.gcf"), oldEncoded);
    EXPECT_EQ(DeCodeFile(dir.file("game.gcf").c_str(), dir.slashed().c_str(), ".gsf"),
              CSF_ERR_DAMAGED);
    expectUntouched();
}

TEST_F(ExistingTarget, SurvivesADecodeWhoseWriteFailsHalfWay) {
    ASSERT_EQ(CodeFile(dir.file("new.gsf").c_str(), dir.file("new.gcf").c_str(), ".gsf", 0, 3),
              CSF_OK);
    // The rename keeps the name set as SetUp made it, and oldEncoded is read again because
    // game.gcf now holds new bytes.
    std::filesystem::rename(dir.file("new.gcf"), dir.file("game.gcf"));
    oldEncoded = readFile(dir.file("game.gcf"));
    int result = CSF_OK;
    {
        FileSizeLimit limit(50000);
        result = DeCodeFile(dir.file("game.gcf").c_str(), dir.slashed().c_str(), ".gsf");
    }
    EXPECT_EQ(result, CSF_ERR_WRITE);
    expectUntouched();
}

}  // namespace
