/*
 * Tests StartDecision, which reads load.opt, last.sav and the command-line argument in the program
 * folder. It then either loads a save without a dialog or asks the player's name, and it may show
 * notices on the way. The Start helper lays out a new temporary folder for each case and records
 * each callback in order, as "name" or as "load <path>". The `loads` flag sets whether a silent
 * load succeeds. The last test checks upperLatin, which turns the argument's file name into the
 * one that gets loaded.
 */
#include <gtest/gtest.h>

#include "start_decision.h"
#include "text/line_file.h"
#include "window_fixture.h"

namespace kremnedol {
namespace {

using testing::fileBytes;
using testing::RecordingNotices;
using testing::TempDir;

// Runs the decision in a program folder laid out by the test and records what it chose.
struct Start {
    // Builds a new decision on every call. Outcomes pile up across calls on the same Start, and
    // the returned vector holds all of them.
    std::vector<std::string> run(std::optional<std::string> argument) {
        // Both paths given to the decision are the temporary folder.
        StartDecision decision({folder.path(), folder.path()}, notices, std::move(argument),
                               {.askPlayerName = [this] { outcomes.push_back("name"); },
                                .loadWithoutDialog =
                                    [this](const std::filesystem::path& file) {
                                        outcomes.push_back("load " + file.string());
                                        // The value returned here decides whether the load
                                        // succeeds, so a test sets `loads` to false to make a save
                                        // that is there fail to load.
                                        return loads;
                                    }});
        decision.run();
        return outcomes;
    }
    // Only the first line of load.opt changes between tests; the Music and Intro lines are always
    // the same.
    void options(const std::string& firstLine) {
        writeLines(folder / "load.opt", {firstLine, "Music=yes", "Intro = no"});
    }
    std::string save(const char* name) {
        writeLines(folder / name, {"saved game"});
        return (folder / name).string();
    }
    // last.sav holds, on its one line, the path of the save that autoload uses.
    void pointTo(const std::string& path) { writeLines(folder / "last.sav", {path}); }

    TempDir folder;
    RecordingNotices notices;
    std::vector<std::string> outcomes;
    bool loads = true;
};

// The two notices from the autoload path, compared in full against `shown`.
const char* const kNoSaveFound = "Не найден необходимый файл записи! Автозагрузка отменена!";
const char* const kNoPointer = "Автозагрузка невозможна! Нет необходимого файла!";

TEST(StartDecision, WithoutTheOptionsFileRecreatesItAndAsksTheName) {
    Start start;
    start.save("save1.gcf");
    // With no load.opt, the argument is ignored even though its save is there. The player gets one
    // notice and the name prompt.
    EXPECT_EQ(start.run("save1.gcf"), std::vector<std::string>{"name"});
    EXPECT_EQ(start.notices.shown,
              std::vector<std::string>{"Разрешение в Винде желательно 1024х768, а цвет не ниже "
                                       "16-bit!"});
    // fileBytes reads raw bytes, so this checks that load.opt is rewritten as just one line with a
    // CRLF ending.
    EXPECT_EQ(fileBytes(start.folder / "load.opt"), "Autoload = no\r\n");
}

TEST(StartDecision, AutoloadOffLoadsTheArgumentInUpperCase) {
    Start start;
    start.options("Autoload = no");
    start.save("Сейв-save1.gcf");
    // Only the Latin letters are upper-cased: "Сейв-save1.gcf" becomes "Сейв-SAVE1.GCF", joined to
    // the program folder.
    const std::string expected = "load " + (start.folder / "Сейв-SAVE1.GCF").string();
    EXPECT_EQ(start.run("Сейв-save1.gcf"), std::vector<std::string>{expected});
    EXPECT_TRUE(start.notices.shown.empty());
}

TEST(StartDecision, AnArgumentWithAFolderIsHandedOnWithTheProgramFolderAsItIs) {
    Start start;
    start.options("Autoload = no");
    std::filesystem::create_directory(start.folder / "saves");
    start.save("saves/mod.gcf");
    // The folder part is upper-cased too and its separator is kept, so "saves/mod.gcf" is loaded
    // as "SAVES/MOD.GCF" under the program folder.
    const std::string expected = "load " + (start.folder / "SAVES/MOD.GCF").string();
    EXPECT_EQ(start.run("saves/mod.gcf"), std::vector<std::string>{expected});
}

// A save that is there but will not load must not leave the player in a game without a name.
TEST(StartDecision, AnAutomaticLoadThatFailsAsksTheName) {
    // With autoload off, the upper-cased argument is tried. With it on, the path in last.sav is
    // tried exactly as written. In both cases a failed load is followed by the name prompt.
    for (const char* autoload : {"Autoload = no", "Autoload = yes"}) {
        Start start;
        start.loads = false;
        start.options(autoload);
        const std::string save = start.save("broken.gcf");
        start.pointTo(save);
        const std::string tried = "load " + (autoload == std::string("Autoload = no")
                                                 ? (start.folder / "BROKEN.GCF").string()
                                                 : save);
        EXPECT_EQ(start.run("broken.gcf"), (std::vector<std::string>{tried, "name"})) << autoload;
    }
}

TEST(StartDecision, AnArgumentThatIsNoFileInTheProgramFolderIsIgnored) {
    // None of these counts as a save: no argument, a file that is not there, an empty string, or a
    // folder. Each one leads straight to the name prompt, with no notice.
    for (const std::optional<std::string>& argument :
         {std::optional<std::string>{}, std::optional<std::string>{"missing.gcf"},
          std::optional<std::string>{""}, std::optional<std::string>{"sub"}}) {
        Start start;
        start.options("Autoload = no");
        std::filesystem::create_directory(start.folder / "sub");
        EXPECT_EQ(start.run(argument), std::vector<std::string>{"name"})
            << argument.value_or("<none>");
        EXPECT_TRUE(start.notices.shown.empty());
    }
}

// With autoload on, the path in last.sav wins over an argument that names a save which exists.
TEST(StartDecision, AutoloadLoadsTheLastSaveAndIgnoresTheArgument) {
    Start start;
    start.options("Autoload = yes");
    start.save("other.gcf");
    const std::string last = start.save("last.gcf");
    start.pointTo(last);
    EXPECT_EQ(start.run("other.gcf"), std::vector<std::string>{"load " + last});
    EXPECT_TRUE(start.notices.shown.empty());
}

TEST(StartDecision, AutoloadWithoutItsFilesSaysWhyAndAsksTheName) {
    struct Case {
        const char* label;
        std::optional<std::string> pointer;
        std::vector<std::string> notices;
    };
    // If there is no last.sav, only the second notice is shown, with no beep. If last.sav points
    // at a missing file, or is empty, there is a beep and then the first notice.
    const Case cases[] = {
        {"no last.sav", std::nullopt, {kNoPointer}},
        {"save gone", "gone.gcf", {"<beep>", kNoSaveFound}},
        {"empty last.sav", "", {"<beep>", kNoSaveFound}},
    };
    for (const Case& c : cases) {
        Start start;
        start.options("Autoload = yes");
        start.save("arg.gcf");
        if (c.pointer) {
            // An empty pointer is written as an empty line. Any other pointer is an absolute path
            // into the folder, to a file that is never created.
            start.pointTo(c.pointer->empty() ? "" : (start.folder / c.pointer->c_str()).string());
        }
        EXPECT_EQ(start.run("arg.gcf"), std::vector<std::string>{"name"}) << c.label;
        EXPECT_EQ(start.notices.shown, c.notices) << c.label;
    }
}

TEST(StartDecision, AnyOtherFirstLineAsksTheName) {
    // The first line must match exactly. An empty line, an unknown value, a lower-case key and a
    // trailing space all lead to the name prompt, even with a good save and pointer.
    for (const char* line : {"", "Autoload = maybe", "autoload = no", "Autoload = yes "}) {
        Start start;
        start.options(line);
        start.pointTo(start.save("save1.gcf"));
        EXPECT_EQ(start.run("save1.gcf"), std::vector<std::string>{"name"}) << line;
        EXPECT_TRUE(start.notices.shown.empty()) << line;
    }
}

// Only a to z are upper-cased. Cyrillic letters, including Ё and ё, and punctuation such as
// braces, underscore and hyphen are left as they are.
TEST(UpperLatin, ChangesOnlyLatinSmallLetters) {
    EXPECT_EQ(upperLatin("save1.gcf"), "SAVE1.GCF");
    EXPECT_EQ(upperLatin("Игра_game-Ёж z{a}"), "Игра_GAME-Ёж Z{A}");
    EXPECT_EQ(upperLatin("ёжик"), "ёжик");
}

}  // namespace
}  // namespace kremnedol
