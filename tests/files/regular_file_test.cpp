/*
 * Checks the regular-file helpers on every kind of path a player could point at. kindOf sorts a
 * path into Regular, Other or Missing, following a symlink to its target. readRegularFile returns
 * bytes, up to a given count, only for a regular file. appendToRegularFile creates a missing file,
 * adds to an existing one, and refuses a FIFO or a directory.
 */
#include "regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "temp_dir.h"
#include "test_doubles.h"

namespace {

namespace fs = std::filesystem;

TEST(RegularFile, OnlyRegularFilesAreRead) {
    const kremnedol::persistence_test::TempFolder folder;
    const fs::path plain = folder.path() / "save.gcf";
    const fs::path pipe = folder.path() / "pipe.gcf";
    const fs::path link = folder.path() / "link.gcf";
    kremnedol::persistence_test::writeBytes(plain, "0123456789");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The link points at the plain file, so it is expected to classify and read exactly like its
    // target.
    fs::create_symlink(plain, link);

    struct Case {
        fs::path path;
        files::FileKind kind;
        bool readable;
    };
    // A directory and the character device /dev/null are both Other, while a name never created is
    // Missing, a separate answer.
    const Case cases[] = {
        {plain, files::FileKind::Regular, true},
        {link, files::FileKind::Regular, true},
        {pipe, files::FileKind::Other, false},  // would block an open without O_NONBLOCK
        {folder.path(), files::FileKind::Other, false},
        {"/dev/null", files::FileKind::Other, false},
        {folder.path() / "gone.gcf", files::FileKind::Missing, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files::kindOf(c.path.string()), c.kind) << c.path;
        // The limit of 100 exceeds the ten bytes of the plain file, so a readable case returns the
        // whole file.
        EXPECT_EQ(files::readRegularFile(c.path.string(), 100).has_value(), c.readable) << c.path;
    }
    // A limit below the file size truncates rather than fails: four of the ten bytes come back.
    EXPECT_EQ(files::readRegularFile(plain.string(), 4), "0123");
}

TEST(RegularFile, AppendingGoesOnlyToARegularFile) {
    const kremnedol::persistence_test::TempFolder folder;
    const fs::path list = folder.path() / "Finished.txt";
    const fs::path pipe = folder.path() / "pipe.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    // The list file does not exist yet: the first append creates it and the second lands after it,
    // keeping both lines in order.
    EXPECT_TRUE(files::appendToRegularFile(list.string(), "one\r\n"));
    EXPECT_TRUE(files::appendToRegularFile(list.string(), "two\r\n"));
    EXPECT_EQ(kremnedol::persistence_test::readBytes(list), "one\r\ntwo\r\n");
    EXPECT_FALSE(files::appendToRegularFile(pipe.string(), "x"));  // no reader: would block
    EXPECT_FALSE(files::appendToRegularFile(folder.path().string(), "x"));
}

}  // namespace
