/*
 * Checks that loading a save changes nothing on disk and needs no write access. The fixture folder
 * holds a good save, a coded save with too few lines, a save with one damaged byte and an
 * unrelated notes file. snapshot records every entry by inode, link count and content or link
 * target, so a load that wrote, replaced or unlinked anything beside the save would change it.
 * Loads are also run from eight threads at once, and by a user who may not write the folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <thread>
#include <variant>
#include <vector>

#include "csf.h"
#include "plain_save.h"
#include "save_game_files.h"
#include "save_load_fixture.h"
#include "text/line_file.h"

namespace kremnedol {
namespace {

namespace fs = std::filesystem;
using namespace persistence_test;

// Everything a load could change in a folder: names, kinds, links, inodes and bytes.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> seen;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // lstat does not follow links, so a symbolic link is recorded as itself. Replacing an
        // entry changes its inode, and adding or removing a hard link changes its link count.
        struct stat info {};
        ::lstat(entry.path().c_str(), &info);
        std::string what = std::to_string(info.st_ino) + "/" + std::to_string(info.st_nlink) + ":";
        what += entry.is_symlink() ? "-> " + fs::read_symlink(entry.path()).string()
                                   : readBytes(entry.path());
        seen[entry.path().filename().string()] = what;
    }
    return seen;
}

// True only when readSaveFile gives a LoadedGame; any refusal counts as false.
bool loads(const fs::path& save) {
    return std::holds_alternative<LoadedGame>(readSaveFile(save, GameState{}));
}

class LoadOwnsNothing : public ::testing::Test {
protected:
    LoadOwnsNothing() {
        EXPECT_FALSE(writeSaveFile(sampleGame(), folder / "game.gcf", 3));
        auto shortSave = writePlainSave(sampleGame());
        // 129 lines is one short of the 130 that readPlainSave needs, so short.gcf decodes but is
        // then refused.
        shortSave.resize(129);
        EXPECT_TRUE(writeLines(folder / "source.txt", shortSave));
        EXPECT_EQ(
            CodeFile((folder / "source.txt").c_str(), (folder / "short.gcf").c_str(), ".gsf", 0, 1),
            CSF_OK);
        std::string damaged = readBytes(folder / "game.gcf");
        // Flipping bits in one byte in the middle makes the coded file fail to load.
        damaged[damaged.size() / 2] ^= 0x21;
        writeBytes(folder / "damaged.gcf", damaged);
        writeBytes(folder / "notes.txt", "the player's notes");
    }

    TempFolder folder;
};

// A plain copy of the player's, or an editor's working file, sits where the plain twin of each
// save would go, as a file, a symbolic link and a hard link.
TEST_F(LoadOwnsNothing, LoadsLeaveEveryFileBesideTheSaveAsItWas) {
    // Each save's .gsf twin path is already taken: by a plain file, by a symbolic link to
    // notes.txt and by a hard link to notes.txt. Successful and failed loads alike must leave all
    // of these as they were.
    writeBytes(folder / "game.gsf", "kept by the player");
    fs::create_symlink(folder / "notes.txt", folder / "short.gsf");
    fs::create_hard_link(folder / "notes.txt", folder / "damaged.gsf");
    const auto before = snapshot(folder.path());

    EXPECT_TRUE(loads(folder / "game.gcf"));
    EXPECT_FALSE(loads(folder / "short.gcf"));
    EXPECT_FALSE(loads(folder / "damaged.gcf"));
    EXPECT_EQ(snapshot(folder.path()), before);
}

// Eight threads load the same save ten times each. All 80 loads must succeed, so loads of one file
// must not get in each other's way.
TEST_F(LoadOwnsNothing, ManyLoadsOfOneSaveAtOnceAllSucceed) {
    std::atomic<int> loaded = 0;
    std::vector<std::thread> players;
    for (int player = 0; player < 8; ++player) {
        players.emplace_back([&] {
            for (int round = 0; round < 10; ++round) loaded += loads(folder / "game.gcf");
        });
    }
    for (std::thread& player : players) player.join();
    EXPECT_EQ(loaded, 80);
}

// A save on a read-only medium: the load runs as a user who may not write the folder.
TEST_F(LoadOwnsNothing, ASaveInAFolderNobodyMayWriteLoads) {
    constexpr uid_t kNobody = 65534;
    // Before forking, the folder is made readable and searchable by everyone but writable only by
    // its owner, and the save is made read-only.
    fs::permissions(folder.path(), fs::perms::owner_all | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read |
                                       fs::perms::others_exec);
    fs::permissions(folder / "game.gcf",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const pid_t child = ::fork();
    if (child == 0) {
        // Without root, the child removes the owner's write right from the folder. As root, which
        // could write regardless, it becomes kNobody instead and exits 3 if that fails.
        if (::geteuid() != 0) {
            fs::permissions(folder.path(), fs::perms::owner_write, fs::perm_options::remove);
        } else if (::setuid(kNobody) != 0) {
            ::_exit(3);
        }
        if (::access(folder.path().c_str(), W_OK) == 0) ::_exit(2);  // the test would prove nothing
        ::_exit(loads(folder / "game.gcf") ? 0 : 1);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    // The mode the child changed stays on disk, so owner rights are restored before any assertion
    // can end the test.
    fs::permissions(folder.path(), fs::perms::owner_all, fs::perm_options::add);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace kremnedol
