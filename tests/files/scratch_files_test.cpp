/*
 * Checks that a save written the way the game writes one, through a scratch file renamed over the
 * target, leaves nothing a later run cannot clean up. A forked child is killed at a chosen step,
 * and the parent counts the folder, runs sweepLeftScratchFiles and checks which content the target
 * holds. The second test takes the machine part from a real scratch name via scratchOwnerOf and
 * the process id of a reaped child. It forges names around them and checks that the sweep removes
 * only regular files whose whole name matches this program's tag, that dead id, this machine and
 * the full token.
 */
#include "scratch_files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include "atomic_replace.h"
#include "temp_dir.h"
#include "test_doubles.h"

namespace {

namespace fs = std::filesystem;
using kremnedol::persistence_test::namesIn;
using kremnedol::persistence_test::readBytes;
using kremnedol::persistence_test::writeBytes;

// Each step maps, in the first test's cases, to whether a scratch file survives and which content
// the target keeps.
enum class KillAt { InsideTheWrite, BeforeTheRename, AfterTheRename };

// The child replaces `target` as every writer of the game does and dies at `step`.
[[noreturn]] void writeAndDie(const std::string& target, KillAt step) {
    // Longer than four bytes, so the four-byte file size limit below stops the write part way.
    const std::string bytes = "a new save, longer than the four bytes a file may hold";
    switch (step) {
        case KillAt::InsideTheWrite: {
            // Past the limit the kernel ends the process in the middle of its write.
            const rlimit noCore{0, 0};
            const rlimit fourBytes{4, 4};
            ::setrlimit(RLIMIT_CORE, &noCore);
            ::setrlimit(RLIMIT_FSIZE, &fourBytes);
            // SIGXFSZ is put back to its default, which terminates; if it were ignored, the write
            // would fail with an error and the child would carry on instead of dying mid-write.
            std::signal(SIGXFSZ, SIG_DFL);
            files::replaceFileAtomically(target, bytes);
            break;
        }
        case KillAt::BeforeTheRename:
            // writeNewFile finishes a scratch file but never renames it, which is the state of a
            // replace killed just before its rename.
            files::writeNewFile(target, bytes);
            break;
        case KillAt::AfterTheRename:
            // The hook runs once the rename is done, so the target already holds the new bytes and
            // no scratch file is left; its return value is never reached.
            files::replaceFileAtomically(target, bytes, [](const std::string&) {
                ::raise(SIGKILL);
                return true;
            });
            break;
    }
    ::raise(SIGKILL);
    ::_exit(0);
}

// Runs `step` in a child that ends by a signal and gives the child's (now free) process id.
pid_t killedWriter(const std::string& target, KillAt step) {
    // The child never returns from writeAndDie, so only the parent reaches waitpid.
    const pid_t child = ::fork();
    if (child == 0) writeAndDie(target, step);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    return child;
}

TEST(ScratchFiles, ARunKilledAtAnyStepLeavesOnlyWhatTheNextOneSweeps) {
    const struct {
        KillAt step;
        bool leavesScratch;
        const char* content;
    } cases[] = {
        {KillAt::InsideTheWrite, true, "old save"},
        {KillAt::BeforeTheRename, true, "old save"},
        {KillAt::AfterTheRename, false, "a new save, longer than the four bytes a file may hold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        const kremnedol::testing::TempDir folder;
        // One player file already ends in .tmp, to show that the suffix alone does not get a file
        // swept.
        const std::set<std::string> players = {"game.gcf", "game.gcf.bak.tmp", "notes.txt"};
        for (const std::string& name : players) writeBytes(folder / name, "old save");

        killedWriter((folder / "game.gcf").string(), c.step);
        // The bool adds 1 or 0: four entries after a kill before the rename, three after it.
        EXPECT_EQ(namesIn(folder.path()).size(), players.size() + c.leavesScratch);

        // The sweep returns how many files it removed, and afterwards exactly the player files
        // remain.
        EXPECT_EQ(files::sweepLeftScratchFiles(folder.path().string()), c.leavesScratch ? 1 : 0);
        EXPECT_EQ(namesIn(folder.path()), players);
        EXPECT_EQ(readBytes(folder / "game.gcf"), c.content);
    }
}

TEST(ScratchFiles, TheSweepKeepsEverythingButThisProgramsLeftovers) {
    const kremnedol::testing::TempDir folder;
    const auto live = files::writeNewFile((folder / "live.gcf").string(), "being written");
    ASSERT_TRUE(live);
    // Reading the machine part back from a real scratch name makes the forged names below match
    // what this build writes.
    const std::string machine = files::scratchOwnerOf(fs::path(*live).filename().string())->machine;
    const std::string dead =
        std::to_string(killedWriter((folder / "x").string(), KillAt::AfterTheRename));
    fs::remove(folder / "x");
    const std::string hex = ".0123456789abcdef.tmp";
    const std::string ours = "game.gcf.~files_tests." + dead + "." + machine + hex;

    // Kind decides what is created under a name: a symlink or folder with a matching name is kept
    // all the same.
    enum Kind { File, Link, Folder };
    const struct {
        std::string name;
        Kind kind;
        bool kept;
    } cases[] = {
        {ours, File, false},
        {"last.sav.~files_tests." + dead + "." + machine + hex, File, false},
        {fs::path(*live).filename().string(), File, true},
        {"game.gcf.~other_game." + dead + "." + machine + hex, File, true},
        {"game.gcf.~files_tests." + dead + ".elsewhere" + hex, File, true},
        {"game.gcf.~files_tests." + dead + "." + machine + ".0123.tmp", File, true},
        {"game.gcf.~files_tests.x" + dead + "." + machine + hex, File, true},
        {".~files_tests." + dead + "." + machine + hex, File, true},
        {"link.gcf.~files_tests." + dead + "." + machine + hex, Link, true},
        {"dir.gcf.~files_tests." + dead + "." + machine + hex, Folder, true},
    };
    writeBytes(folder / "target", "a player's file");
    for (const auto& c : cases) {
        // The live scratch file already exists, and its owner is this running test, so it must
        // survive.
        if (c.name == fs::path(*live).filename()) continue;
        if (c.kind == File) writeBytes(folder / c.name, "x");
        if (c.kind == Link) fs::create_symlink(folder / "target", folder / c.name);
        if (c.kind == Folder) fs::create_directory(folder / c.name);
    }

    // Only the two names from the dead id on this machine with the full tag and token go; the
    // others differ in tag, machine, token length, id form, base name or file type, or have a
    // living owner.
    EXPECT_EQ(files::sweepLeftScratchFiles(folder.path().string()), 2);
    for (const auto& c : cases) {
        // symlink_status looks at the link itself, so a removed link counts as gone even while its
        // target stays.
        EXPECT_EQ(fs::exists(fs::symlink_status(folder / c.name)), c.kept) << c.name;
    }
    EXPECT_EQ(readBytes(folder / "target"), "a player's file");
}

}  // namespace
