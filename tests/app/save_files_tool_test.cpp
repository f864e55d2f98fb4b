/*
 * Runs the save-file tool's encode and decode verbs in a temporary folder and checks what they
 * leave there. The fixture writes a fixed plain save and encodes it, so each test starts with
 * plain.gsf, game.gcf and the encoded bytes kept for comparison. The tests check that no output
 * reaching the input is written, that output can land on a second file system, and that a run
 * clears what a killed writer left beside its output.
 */
#include "sim/save_files_tool.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <sstream>

#include "atomic_replace.h"
#include "csf.h"
#include "temp_dir.h"
#include "test_doubles.h"

namespace kremnedol::sim {
namespace {

namespace fs = std::filesystem;
using kremnedol::persistence_test::namesIn;
using persistence_test::readBytes;
using persistence_test::writeBytes;

const std::string kPlain = "\xCB\xE0\xEC\xE5\xF0\r\n272\r\n";

// Both the output and the error stream go into one buffer that is thrown away; only the exit
// status is checked.
int run(const std::string& verb, const fs::path& in, const fs::path& out) {
    std::ostringstream printed;
    return runSaveFileTool({verb, in.string(), out.string()}, printed, printed);
}

class SaveFilesTool : public ::testing::Test {
protected:
    SaveFilesTool() {
        writeBytes(dir / "plain.gsf", kPlain);
        EXPECT_EQ(run("encode", dir / "plain.gsf", dir / "game.gcf"), 0);
        encoded = readBytes(dir / "game.gcf");
    }

    testing::TempDir dir;
    std::string encoded;
};

// Each output reaches the input itself, by the same path, through a '.' step or through a hard
// link made just below; every run must exit with 1 and both inputs must keep their bytes.
TEST_F(SaveFilesTool, NeverWritesOverItsOwnInput) {
    fs::create_hard_link(dir / "game.gcf", dir / "hard.gcf");
    fs::create_hard_link(dir / "plain.gsf", dir / "hard.gsf");
    const struct {
        const char* verb;
        fs::path in;
        fs::path out;
    } cases[] = {
        {"decode", dir / "game.gcf", dir / "game.gcf"},
        {"decode", dir / "game.gcf", dir.path() / "." / "game.gcf"},
        {"decode", dir / "game.gcf", dir / "hard.gcf"},
        {"encode", dir / "plain.gsf", dir / "plain.gsf"},
        {"encode", dir / "plain.gsf", dir / "hard.gsf"},
    };
    for (const auto& c : cases) EXPECT_EQ(run(c.verb, c.in, c.out), 1) << c.out;
    EXPECT_EQ(readBytes(dir / "game.gcf"), encoded);
    EXPECT_EQ(readBytes(dir / "plain.gsf"), kPlain);
}

// /dev/shm is a file system of its own where the temporary folder is on disk.
TEST_F(SaveFilesTool, WritesOnAnotherFileSystem) {
    struct stat here {};
    struct stat there {};
    // Equal st_dev means the folder and /dev/shm share one device, so the test could prove nothing
    // and is skipped.
    if (::stat(dir.path().c_str(), &here) != 0 || ::stat("/dev/shm", &there) != 0 ||
        here.st_dev == there.st_dev) {
        GTEST_SKIP() << "no second file system to write on";
    }
    const fs::path out = fs::path("/dev/shm") / dir.path().filename();
    fs::create_directory(out);
    EXPECT_EQ(run("decode", dir / "game.gcf", out / "plain.gsf"), 0);
    EXPECT_EQ(run("encode", out / "plain.gsf", out / "game.gcf"), 0);
    EXPECT_EQ(readBytes(out / "plain.gsf"), kPlain);
    EXPECT_EQ(namesIn(out), (std::set<std::string>{"game.gcf", "plain.gsf"}));
    fs::remove_all(out);
}

TEST_F(SaveFilesTool, ARunRemovesWhatAKilledRunLeftBesideItsOutput) {
    // The child starts a new file for out.gsf and is killed before it can finish or clean up, so
    // the folder holds a third entry beside the two fixture files.
    const pid_t child = ::fork();
    if (child == 0) {
        files::writeNewFile((dir / "out.gsf").string(), "half a plain save");
        ::raise(SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_EQ(namesIn(dir.path()).size(), 3u);

    EXPECT_EQ(run("decode", dir / "game.gcf", dir / "out.gsf"), 0);
    EXPECT_EQ(namesIn(dir.path()), (std::set<std::string>{"game.gcf", "out.gsf", "plain.gsf"}));
    EXPECT_EQ(readBytes(dir / "out.gsf"), kPlain);
}

}  // namespace
}  // namespace kremnedol::sim
