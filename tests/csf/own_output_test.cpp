/*
 * Checks that decoding and encoding never write where they should not. Decoding to a descriptor
 * must append at the descriptor's current position and must create no file in the folder. Every
 * refused decode must leave the descriptor empty. An encode whose output is its own input must be
 * refused, whether the output is named by the same path, a dotted path, a hard link or a symbolic
 * link. SetUp leaves a plain save and its encoding, whose bytes are kept for comparison.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <set>
#include <string>

#include "csf.h"
#include "csf_test_support.h"

namespace {

using namespace csf_test;

class OwnOutput : public testing::Test {
protected:
    void SetUp() override {
        writeFile(dir.file("game.gsf"), kSaveLines);
        ASSERT_EQ(
            CodeFile(dir.file("game.gsf").c_str(), dir.file("game.gcf").c_str(), ".gsf", 0, 4),
            CSF_OK);
        encoded = readFile(dir.file("game.gcf"));
    }

    // What the descriptor holds from its start.
    static std::string contentOf(int fd) {
        // pread reads from offset 0 without moving the descriptor's offset, up to 65536 bytes; a
        // failed read gives an empty string.
        std::string bytes(1 << 16, '\0');
        const ssize_t got = ::pread(fd, bytes.data(), bytes.size(), 0);
        bytes.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
        return bytes;
    }

    TempFolder dir;
    std::string encoded;
};

TEST_F(OwnOutput, DecodingToADescriptorWritesThereAndNowhereElse) {
    const int memory = ::memfd_create("plain", MFD_CLOEXEC);
    ASSERT_GE(memory, 0);
    // These five bytes move the offset to 5, so the decoded text must follow them rather than
    // overwrite them.
    ASSERT_EQ(::write(memory, "head:", 5), 5);
    EXPECT_EQ(DeCodeFileToDescriptor(dir.file("game.gcf").c_str(), memory, ".gsf"), CSF_OK);
    EXPECT_EQ(contentOf(memory), "head:" + kSaveLines);
    EXPECT_EQ(dir.names(), (std::set<std::string>{"game.gcf", "game.gsf"}));
    ::close(memory);
}

TEST_F(OwnOutput, DecodingToADescriptorRefusesWhatItCannotDo) {
    writeFile(dir.file("damaged.gcf"), encoded.substr(0, encoded.size() - 1));
    const int readOnly = ::open(dir.file("game.gsf").c_str(), O_RDONLY | O_CLOEXEC);
    const int onItself = ::open(dir.file("game.gcf").c_str(), O_RDWR | O_APPEND | O_CLOEXEC);
    const int memory = ::memfd_create("plain", MFD_CLOEXEC);
    // In order, the cases are: no descriptor, a descriptor on the encoded file itself, an
    // extension without a dot, an extension other than the stored one, a file one byte short, a
    // missing file, and a read-only descriptor.
    const struct {
        std::string file;
        int fd;
        const char* extension;
        int result;
    } cases[] = {
        {dir.file("game.gcf"), -1, ".gsf", CSF_ERR_ARGUMENTS},
        {dir.file("game.gcf"), onItself, ".gsf", CSF_ERR_ARGUMENTS},
        {dir.file("game.gcf"), memory, "gsf", CSF_ERR_ARGUMENTS},
        {dir.file("game.gcf"), memory, ".txt", CSF_ERR_DAMAGED},
        {dir.file("damaged.gcf"), memory, ".gsf", CSF_ERR_DAMAGED},
        {dir.file("missing.gcf"), memory, ".gsf", CSF_ERR_READ},
        {dir.file("game.gcf"), readOnly, ".gsf", CSF_ERR_WRITE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeCodeFileToDescriptor(c.file.c_str(), c.fd, c.extension), c.result) << c.file;
    }
    // Every failing case shares this one descriptor, so an empty result shows that none of them
    // wrote a byte, the damaged ones included.
    EXPECT_EQ(contentOf(memory), "");
    EXPECT_EQ(readFile(dir.file("game.gcf")), encoded);
    EXPECT_EQ(readFile(dir.file("game.gsf")), kSaveLines);
    for (const int fd : {readOnly, onItself, memory}) ::close(fd);
}

TEST_F(OwnOutput, EncodingNeverWritesOverItsOwnInput) {
    std::filesystem::create_hard_link(dir.file("game.gsf"), dir.file("hard.gsf"));
    std::filesystem::create_symlink(dir.file("game.gsf"), dir.file("soft.gsf"));
    const std::string dotted = dir.slashed() + "./game.gsf";
    for (const std::string& output :
         {dir.file("game.gsf"), dotted, dir.file("hard.gsf"), dir.file("soft.gsf")}) {
        EXPECT_EQ(CodeFile(dir.file("game.gsf").c_str(), output.c_str(), ".gsf", 0, 1),
                  CSF_ERR_ARGUMENTS)
            << output;
    }
    EXPECT_EQ(readFile(dir.file("game.gsf")), kSaveLines);
    // The symbolic link must still be a link, not replaced by a regular file.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.file("soft.gsf")));
}

}  // namespace
