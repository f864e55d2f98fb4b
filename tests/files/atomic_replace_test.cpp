/*
 * Tests for files::replaceFileAtomically and files::writeNewFile. Failed replacements must leave
 * the old contents and no scratch file. A failing folder sync after the rename still counts as
 * success. Two concurrent writers both succeed and leave one of their texts whole. Each scratch
 * file gets a unique name that encodes its owning process. The fixture provides a temporary folder
 * with "game.gcf" as the target.
 */
#include "atomic_replace.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include "file_size_limit.h"
#include "scratch_files.h"
#include "temp_dir.h"
#include "test_doubles.h"

namespace {

namespace fs = std::filesystem;
using kremnedol::persistence_test::namesIn;
using kremnedol::persistence_test::readBytes;
using kremnedol::persistence_test::writeBytes;

class AtomicReplace : public testing::Test {
protected:
    std::string target() const { return (folder.path() / "game.gcf").string(); }

    kremnedol::persistence_test::TempFolder folder;
};

TEST_F(AtomicReplace, FailuresLeaveTheOldFileAndNoTemporaryOne) {
    writeBytes(target(), "old save");
    {
        // Limits the size a write may reach while in scope, so the longer save cannot be written.
        const FileSizeLimit fullDisk(4);
        EXPECT_FALSE(files::replaceFileAtomically(target(), "a save longer than the disk"));
    }
    // A target that is a non-empty folder, and one whose parent folder is missing; both must fail.
    const std::string folderTarget = (folder.path() / "folder.gcf").string();
    fs::create_directories(fs::path(folderTarget) / "inside");
    EXPECT_FALSE(files::replaceFileAtomically(folderTarget, "new save"));
    EXPECT_FALSE(files::replaceFileAtomically((folder.path() / "gone" / "x").string(), "x"));

    EXPECT_EQ(readBytes(target()), "old save");
    // Only the two names remain, so no scratch file was left behind.
    EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"folder.gcf", "game.gcf"}));
}

TEST_F(AtomicReplace, AFolderThatCannotBeSyncedAfterTheRenameIsNoFailure) {
    writeBytes(target(), "old save");
    // The sync callback reports failure, yet the replacement succeeds with the new contents.
    const auto cannotSync = [](const std::string&) { return false; };
    EXPECT_TRUE(files::replaceFileAtomically(target(), "new save", cannotSync));
    EXPECT_EQ(readBytes(target()), "new save");
}

// Two games saving to one file at once: both finish, and the file is one of the two, whole.
TEST_F(AtomicReplace, TwoWritersAtOnceBothFinish) {
    // Different lengths and letters, so any mix of the two writes matches neither.
    const std::string first(20000, 'a');
    const std::string second(30000, 'b');
    constexpr int kRounds = 200;
    int failures = 0;
    for (int round = 0; round < kRounds; ++round) {
        bool firstDone = false;
        bool secondDone = false;
        std::thread other([&] { secondDone = files::replaceFileAtomically(target(), second); });
        firstDone = files::replaceFileAtomically(target(), first);
        other.join();
        // Each false result adds one.
        failures += !firstDone + !secondDone;
        const std::string now = readBytes(target());
        ASSERT_TRUE(now == first || now == second) << "round " << round;
    }
    EXPECT_EQ(failures, 0);
    // After 200 rounds no scratch file is left beside the target.
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"game.gcf"});
}

TEST_F(AtomicReplace, NewFilesNeverShareANameAndSayWhoseTheyAre) {
    std::set<std::string> paths;
    for (int i = 0; i < 50; ++i) {
        const auto path = files::writeNewFile(target(), "plain " + std::to_string(i));
        ASSERT_TRUE(path);
        // Scratch files sit beside the target, named with the target path followed by
        // ".~files_tests.".
        EXPECT_TRUE(path->starts_with(target() + ".~files_tests.")) << *path;
        // The owner is parsed back from the file name alone and must be this process.
        const auto owner = files::scratchOwnerOf(fs::path(*path).filename().string());
        ASSERT_TRUE(owner) << *path;
        EXPECT_EQ(owner->process, ::getpid());
        EXPECT_EQ(readBytes(*path), "plain " + std::to_string(i));
        paths.insert(*path);
    }
    EXPECT_EQ(paths.size(), 50u);
    // A missing parent folder yields an empty result rather than a path.
    EXPECT_FALSE(files::writeNewFile((folder.path() / "gone" / "x").string(), "x"));
}

}  // namespace
