/*
 * Checks the files the game writes beside the save itself, and how startup clears what an
 * interrupted save leaves. The last.sav pointer must bring back any path the file dialog can give,
 * escaping control characters so that it stays one line. Every writer drops control characters
 * from the text it writes. A run that reads the last-save pointer removes the scratch files of a
 * save killed at any step and keeps the player's own files. GameRun from the save/load fixture
 * stands for one run of the game over a folder.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "atomic_replace.h"
#include "csf.h"
#include "finished_list.h"
#include "options_file.h"
#include "save_load_fixture.h"
#include "text/line_file.h"
#include "text/path_line.h"

namespace kremnedol {
namespace {

namespace fs = std::filesystem;
using kremnedol::persistence_test::namesIn;
using namespace persistence_test;

// The names hold a newline, a tab, stray high bytes, percent signs, a terminal escape and
// non-ASCII letters. Each name is saved in a fresh folder by one run and loaded by a second run.
TEST(LastSave, KeepsEveryPathTheFileDialogCanGive) {
    const char* const names[] = {
        "new\nline.gcf", "tab\there.gcf", "lone\xD0.gcf",    "\xFF\xFE.gcf",
        "100%.gcf",      "%41.gcf",       "esc\x1B[31m.gcf", "José-игра.gcf",
    };
    for (const std::string name : names) {
        SCOPED_TRACE(name);
        const TempFolder folder;
        GameRun first(folder.path());
        first.saveAs(folder / name);
        ASSERT_TRUE(first.notices.messages.empty());
        const std::string pointer = readBytes(folder / "last.sav");
        EXPECT_TRUE(pointer.ends_with("\r\n"));
        // The only control characters in the pointer are its final CR LF: the first one found sits
        // two bytes from the end.
        EXPECT_EQ(pointer.find_first_of("\r\n\t\x1B"), pointer.size() - 2);

        GameRun next(folder.path());
        // The second run starts from a default state, so the player name checked below can only
        // have come from the loaded save.
        next.state = GameState{};
        next.commands.readLastSavePointer();
        EXPECT_EQ(next.commands.lastSavePath(), folder / name);
        EXPECT_TRUE(next.commands.lastsavVisible());
        next.commands.loadLastSave();
        EXPECT_TRUE(next.notices.messages.empty());
        EXPECT_EQ(next.state.playerName, sampleGame().playerName);
    }
}

// A line that does not start with % is read verbatim, so malformed escapes such as %zz or %4 stay
// as they are. pathAsLine writes a path that needs no escaping unchanged. Only a path with control
// characters gets a leading %, with % written as %25 and a newline as %0A.
TEST(LastSave, APathWrittenAsItIsReadsBackAsItIs) {
    for (const std::string line : {"/saves/%41.gcf", "saves/игра.gcf", "/a%zz/b%4.gcf"}) {
        EXPECT_EQ(pathFromLine(line), line);
    }
    EXPECT_EQ(pathAsLine("/saves/%41.gcf"), "/saves/%41.gcf");
    EXPECT_EQ(pathAsLine("/new\nline%.gcf"), "%/new%0Aline%25.gcf");
}

// Every CR LF pair is removed first, since each line ends with one. Then any listed control byte
// that is left counts, including a lone CR.
bool hasControlCharacters(std::string bytes) {
    for (std::size_t end; (end = bytes.find("\r\n")) != std::string::npos;) bytes.erase(end, 2);
    return bytes.find_first_of(std::string("\x01\x1B\t\r\n\x7F", 6)) != std::string::npos;
}

// Decodes a save into an anonymous in-memory file and returns at most its first 64 KiB. A failed
// read gives an empty string instead of a negative size.
std::string decodedSave(const fs::path& save) {
    const int memory = ::memfd_create("plain", MFD_CLOEXEC);
    EXPECT_EQ(DeCodeFileToDescriptor(save.c_str(), memory, ".gsf"), CSF_OK);
    std::string bytes(1 << 16, '\0');
    bytes.resize(static_cast<std::size_t>(
        std::max<ssize_t>(0, ::pread(memory, bytes.data(), bytes.size(), 0))));
    ::close(memory);
    return bytes;
}

TEST(EveryWriter, DropsControlCharactersFromWhatItWrites) {
    // The literal is split so that \x01 is not read together with the hex digit E that follows it.
    const std::string evil =
        "\x01"
        "Evil\x1B[31m\tNa\rme\x7F";
    const TempFolder folder;
    GameRun run(folder.path());
    const std::string filtered = "Evil[31mName";
    const struct {
        const char* file;
        std::function<std::string()> write;
        std::string shows;
    } writers[] = {
        {"save",
         [&] {
             run.state.playerName = evil;
             run.saveAs(folder / (evil + ".gcf"));
             return decodedSave(folder / (evil + ".gcf"));
         },
         filtered},
        // A path is kept whole, so its control characters are written as escapes.
        {"last.sav", [&] { return readBytes(folder / "last.sav"); },
         "%01Evil%1B[31m%09Na%0Dme%7F.gcf"},
        {"Finished.txt",
         [&] {
             appendLine(finishedListPath(run.paths), finishedLine(run.state));
             return readBytes(folder / "Finished.txt");
         },
         filtered},
        {"load.opt",
         [&] {
             writeOptionsFile(run.paths, {evil, "Music=yes"}, run.notices);
             return readBytes(folder / "load.opt");
         },
         filtered},
    };
    // Each output must contain its expected text and no control character apart from its CR LF
    // line ends.
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.file);
        const std::string bytes = writer.write();
        EXPECT_NE(bytes.find(writer.shows), std::string::npos) << bytes;
        EXPECT_FALSE(hasControlCharacters(bytes)) << bytes;
    }
    EXPECT_TRUE(run.notices.messages.empty());
}

// Leaves in a dead process the scratch files a save killed at `step` leaves, made by the same
// function every writer uses; step 0 is a real kill inside the write of the plain twin.
void killedSave(const fs::path& programDir, const fs::path& save, int step) {
    // The killing happens in a forked child so the test process survives; the parent only checks
    // that the child died by a signal.
    const pid_t child = ::fork();
    if (child == 0) {
        // Core files are disabled and file size is capped at 64 bytes with SIGXFSZ at its default
        // action, so a write past 64 bytes kills the child partway through the save.
        if (step == 0) {
            const rlimit noCore{0, 0};
            const rlimit tiny{64, 64};
            ::setrlimit(RLIMIT_CORE, &noCore);
            ::setrlimit(RLIMIT_FSIZE, &tiny);
            std::signal(SIGXFSZ, SIG_DFL);
            GameRun(programDir).saveAs(save);
        }
        // Each step adds to the one before it: the plain twin, then the encoded save, then the
        // last.sav pointer, each through files::writeNewFile. SIGKILL then ends the child before
        // anything is cleaned up.
        if (step >= 1) files::writeNewFile(fs::path(save).replace_extension(".gsf"), "plain");
        if (step >= 2) files::writeNewFile(save, "encoded");
        if (step >= 3) files::writeNewFile(programDir / "last.sav", save.string());
        ::raise(SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
}

// Before the kill, the folder holds a finished save plus the player's own game.gsf and
// game.gcf.tmp, whose names must survive startup. The assertion after killedSave makes sure the
// kill left at least one extra file, so the later equality proves something.
TEST(StartUp, RemovesWhatASaveKilledAtAnyStepLeftAndNothingElse) {
    for (int step = 0; step <= 3; ++step) {
        SCOPED_TRACE(step);
        const TempFolder folder;
        fs::create_directory(folder / "saves");
        const fs::path save = folder / "saves" / "game.gcf";
        GameRun(folder.path()).saveAs(save);
        writeBytes(folder / "saves" / "game.gsf", "the player's own plain copy");
        writeBytes(folder / "saves" / "game.gcf.tmp", "the player's");
        const std::set<std::string> programFiles = namesIn(folder.path());
        const std::set<std::string> saveFiles = namesIn(folder / "saves");
        const std::string saved = readBytes(save);

        killedSave(folder.path(), save, step);
        ASSERT_GT(namesIn(folder.path()).size() + namesIn(folder / "saves").size(),
                  programFiles.size() + saveFiles.size());

        // The new run reads the pointer. Afterwards both folders must hold exactly their earlier
        // names, and the save must keep its earlier bytes.
        GameRun next(folder.path());
        next.commands.readLastSavePointer();
        EXPECT_EQ(namesIn(folder.path()), programFiles);
        EXPECT_EQ(namesIn(folder / "saves"), saveFiles);
        EXPECT_EQ(readBytes(save), saved);
    }
}

}  // namespace
}  // namespace kremnedol
