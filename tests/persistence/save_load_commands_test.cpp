#include "save_load_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>

#include "csf.h"
#include "file_size_limit.h"
#include "plain_save.h"
#include "ports/virtual_timer_host.h"
#include "sample_game.h"
#include "test_doubles.h"
#include "text/cp1251.h"
#include "text/line_file.h"

namespace kremnedol {
namespace {

namespace fs = std::filesystem;
using namespace persistence_test;

class FixedRandom : public RandomSource {
public:
    int Random(int n) override {
        ranges.push_back(n);
        return 0;
    }
    void reseed() override {}
    std::vector<int> ranges;
};

class SaveLoadTest : public ::testing::Test {
protected:
    SaveLoadTest() {
        navigator.add(progress);
        commands.setLoadedListener([this](const std::string& cheatBuffer) {
            loadedBuffers.push_back(cheatBuffer);
            clockRunningForTheWindows = clock.isRunning();
        });
        notices.onChoice = [this] { clockRanDuringDialog = clock.isRunning(); };
        clock.start();
    }

    fs::path file(const std::string& name) const { return folder / name; }

    void saveAs(const std::string& name) {
        notices.files.push_back(file(name));
        commands.save();
    }
    void loadFrom(const std::string& name) {
        notices.files.push_back(file(name));
        commands.load();
    }
    // An encoded save made straight from plain lines, as another program might leave it.
    fs::path encodeLines(const std::string& name, const std::vector<std::string>& lines) {
        const fs::path source = file("source.gsf");
        EXPECT_TRUE(writeLines(source, lines));
        const fs::path encoded = file(name);
        EXPECT_EQ(CodeFile(source.c_str(), encoded.c_str(), ".gsf", 0, 3), CSF_OK);
        fs::remove(source);
        return encoded;
    }
    std::set<std::string> namesInFolder() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
    bool plainTwinsLeft() const {
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            if (entry.path().extension() == ".gsf" && entry.is_regular_file()) return true;
        }
        return false;
    }

    TempFolder folder;
    VirtualTimerHost timers;
    Timer clock{timers, "MTimer", 1000, [] {}};
    FixedRandom random;
    RecordingNotices notices;
    ModelNavigator navigator;
    ProgressPopupModel progress{timers, navigator};
    GameState state = sampleGame();
    SaveLoadCommands commands{
        state,     notices, random, clock, GamePaths{folder.path(), folder.path()},
        navigator, progress};
    std::vector<std::string> loadedBuffers;
    bool clockRanDuringDialog = true;
    bool clockRunningForTheWindows = false;
};

TEST_F(SaveLoadTest, SaveThenLoadBringsTheGameBack) {
    saveAs("игра.gsf");  // the dialog adds its default extension

    EXPECT_TRUE(notices.messages.empty());
    EXPECT_TRUE(fs::exists(file("игра.gcf")));
    EXPECT_FALSE(plainTwinsLeft());
    EXPECT_EQ(random.ranges, std::vector<int>{9});
    EXPECT_FALSE(clockRanDuringDialog);
    EXPECT_TRUE(clock.isRunning());
    EXPECT_EQ(readBytes(file("last.sav")), utf8ToCp1251(file("игра.gcf").string()) + "\r\n");
    EXPECT_EQ(commands.lastSavePath(), file("игра.gcf"));
    EXPECT_EQ(commands.lastsavCaption(), "игра.gcf");
    EXPECT_TRUE(commands.lastsavVisible());
    EXPECT_EQ(navigator.shown, std::vector<std::string>{"TForm22"});
    EXPECT_EQ(progress.caption(), "игра.gcf");
    EXPECT_EQ(progress.control("st1")->text, "Сохранение...");
    const FileChoice& dialog = notices.choices.at(0);
    EXPECT_EQ(dialog.title, "Сохранить игру");
    EXPECT_EQ(dialog.filter, "Файл игры|*.gcf");
    EXPECT_EQ(dialog.defaultExtension, "gsf");
    EXPECT_EQ(dialog.folder, folder.path());

    const auto saved = writePlainSave(state);
    state = GameState{};
    state.gameCompleted = true;
    clockRanDuringDialog = true;
    loadFrom("игра.gcf");

    EXPECT_TRUE(notices.messages.empty());
    EXPECT_EQ(writePlainSave(state), saved);
    EXPECT_TRUE(state.gameCompleted);
    EXPECT_EQ(state.hintBaseDate, state.currentDate);
    EXPECT_EQ(loadedBuffers, std::vector<std::string>{" "});
    EXPECT_FALSE(clockRanDuringDialog);
    // The windows follow the loaded game once the clock runs again, so one may hold it.
    EXPECT_TRUE(clockRunningForTheWindows);
    EXPECT_TRUE(clock.isRunning());
    EXPECT_FALSE(plainTwinsLeft());
    EXPECT_EQ(progress.control("st1")->text, "Загрузка...");
    EXPECT_EQ(notices.choices.at(1).title, "Открыть файл игры");
}

TEST_F(SaveLoadTest, SaveSetsTheReferenceDay) {
    state.hintBaseDate = 0;
    saveAs("game.gcf");
    EXPECT_EQ(state.hintBaseDate, state.currentDate);
}

TEST_F(SaveLoadTest, CancelledSaveWritesNothing) {
    commands.save();
    EXPECT_TRUE(fs::is_empty(folder.path()));
    EXPECT_TRUE(navigator.shown.empty());
    EXPECT_FALSE(commands.lastsavVisible());
    EXPECT_TRUE(clock.isRunning());
}

// Whatever breaks half-way, the previous save and the pointer to it stay as they were.
TEST_F(SaveLoadTest, FailedSaveKeepsThePreviousOneAndLeavesNothingBehind) {
    saveAs("game.gcf");
    const std::string before = readBytes(file("game.gcf"));
    const std::string pointer = readBytes(file("last.sav"));
    state.money = 99999;
    {
        SCOPED_TRACE("a full disk");
        const FileSizeLimit fullDisk(64);
        saveAs("game.gcf");
    }
    {
        SCOPED_TRACE("a folder where the save goes");
        fs::create_directories(file("folder.gcf") / "inside");
        saveAs("folder.gcf");
    }
    EXPECT_EQ(notices.messages, (std::vector<std::string>{
                                    "Не удалось записать файл " + file("game.gsf").string(),
                                    "Не удалось записать файл " + file("folder.gcf").string()}));
    EXPECT_EQ(readBytes(file("game.gcf")), before);
    EXPECT_EQ(readBytes(file("last.sav")), pointer);
    EXPECT_EQ(namesInFolder(), (std::set<std::string>{"folder.gcf", "game.gcf", "last.sav"}));
    EXPECT_TRUE(clock.isRunning());
}

TEST_F(SaveLoadTest, ControlCharactersInTextsDoNotMakeTheSaveUnloadable) {
    state.playerName = "Evil\r\nName";
    state.ownedOsTitles = {"Dos\n5.0"};
    saveAs("game.gcf");
    state = GameState{};
    loadFrom("game.gcf");
    EXPECT_TRUE(notices.messages.empty());
    EXPECT_EQ(state.playerName, "EvilName");
    EXPECT_EQ(state.ownedOsTitles, std::vector<std::string>{"Dos5.0"});
}

TEST_F(SaveLoadTest, PointerKeepsAPathThatWindows1251CannotSpell) {
    fs::create_directory(file("José"));
    saveAs("José/игра.gcf");
    ASSERT_TRUE(notices.messages.empty());
    EXPECT_EQ(readBytes(file("last.sav")).substr(0, 3), "\xEF\xBB\xBF");

    GameState fresh;
    SaveLoadCommands nextRun{
        fresh,     notices, random, clock, GamePaths{folder.path(), folder.path()},
        navigator, progress};
    nextRun.readLastSavePointer();
    EXPECT_EQ(nextRun.lastSavePath(), file("José/игра.gcf"));
    EXPECT_TRUE(nextRun.lastsavVisible());
}

TEST_F(SaveLoadTest, OnlyARegularFileIsLoaded) {
    ASSERT_EQ(::mkfifo(file("pipe.gcf").c_str(), 0600), 0);
    fs::create_directory(file("folder.gcf"));
    const auto before = writePlainSave(state);
    for (const char* name : {"pipe.gcf", "folder.gcf"}) {
        commands.requestLoadWithoutDialog(file(name));
        commands.load();
        EXPECT_EQ(notices.messages,
                  std::vector<std::string>{"Это не файл записи, а папка, канал или устройство: " +
                                           file(name).string()});
        EXPECT_EQ(writePlainSave(state), before);
        EXPECT_TRUE(clock.isRunning());
        notices.messages.clear();
    }
}

TEST_F(SaveLoadTest, FailedLoadKeepsAPlainFileItDidNotWrite) {
    saveAs("game.gcf");
    std::string bytes = readBytes(file("game.gcf"));
    bytes[bytes.size() / 2] ^= 0x5A;
    writeBytes(file("game.gcf"), bytes);
    writeBytes(file("game.gsf"), "the player's own notes");

    loadFrom("game.gcf");

    EXPECT_EQ(notices.messages, std::vector<std::string>{"Неверный файл записи!!!"});
    EXPECT_EQ(readBytes(file("game.gsf")), "the player's own notes");
}

TEST_F(SaveLoadTest, RefusedLoadChangesNothing) {
    std::vector<std::string> tooShort = writePlainSave(sampleGame());
    tooShort.resize(129);
    encodeLines("short.gcf", tooShort);
    auto unreadable = writePlainSave(sampleGame());
    unreadable[1] = "FALSE";
    encodeLines("unreadable.gcf", unreadable);
    auto sixViruses = writePlainSave(sampleGame());
    sixViruses[60] = "6";
    encodeLines("six.gcf", sixViruses);
    encodeLines("damaged.gcf", writePlainSave(sampleGame()));
    std::string bytes = readBytes(file("damaged.gcf"));
    bytes[bytes.size() / 2] ^= 0x5A;
    writeBytes(file("damaged.gcf"), bytes);
    writeLines(file("plain.gsf"), writePlainSave(sampleGame()));

    state = GameState{};
    state.currentDate = 36500;
    const auto before = writePlainSave(state);
    for (const char* name :
         {"short.gcf", "unreadable.gcf", "six.gcf", "damaged.gcf", "plain.gsf"}) {
        SCOPED_TRACE(name);
        state.hintBaseDate = 0;
        loadFrom(name);
        EXPECT_EQ(notices.messages, std::vector<std::string>{"Неверный файл записи!!!"});
        EXPECT_EQ(writePlainSave(state), before);
        EXPECT_EQ(state.hintBaseDate, 36500);
        EXPECT_TRUE(clock.isRunning());
        EXPECT_TRUE(navigator.shown.empty());
        notices.messages.clear();
    }
    EXPECT_TRUE(loadedBuffers.empty());
    // Only the file the player chose is still there; no twin was left behind.
    EXPECT_TRUE(fs::exists(file("plain.gsf")));
    fs::remove(file("plain.gsf"));
    EXPECT_FALSE(plainTwinsLeft());
}

TEST_F(SaveLoadTest, LoadOfAMissingFileWithoutDialogSaysWhichFile) {
    commands.requestLoadWithoutDialog(file("gone.gcf"));
    commands.load();
    EXPECT_TRUE(notices.choices.empty());
    EXPECT_EQ(notices.messages,
              std::vector<std::string>{"Не удалось прочитать файл " + file("gone.gcf").string()});
    EXPECT_EQ(state.hintBaseDate, state.currentDate);
    EXPECT_TRUE(clock.isRunning());

    // The request is used up: the next load asks again.
    commands.load();
    EXPECT_EQ(notices.choices.size(), 1u);
}

TEST_F(SaveLoadTest, ChosenFileThatDoesNotExistIsIgnoredQuietly) {
    const auto before = writePlainSave(state);
    loadFrom("gone.gcf");
    EXPECT_TRUE(notices.messages.empty());
    EXPECT_EQ(writePlainSave(state), before);
    EXPECT_EQ(state.hintBaseDate, state.currentDate);
    EXPECT_TRUE(clock.isRunning());
}

TEST_F(SaveLoadTest, PointerShowsTheEntryOnlyWhileItsSaveExists) {
    commands.readLastSavePointer();
    EXPECT_FALSE(commands.lastsavVisible());

    writeLines(file("last.sav"), {file("old.gcf").string()});
    commands.readLastSavePointer();
    EXPECT_FALSE(commands.lastsavVisible());
    EXPECT_EQ(commands.lastsavCaption(), "old.gcf");

    writeBytes(file("old.gcf"), "x");
    commands.readLastSavePointer();
    EXPECT_TRUE(commands.lastsavVisible());
}

TEST_F(SaveLoadTest, LastSaveEntryLoadsTheSaveOfAnEarlierRunWithoutDialog) {
    saveAs("game.gcf");
    const auto saved = writePlainSave(state);

    GameState fresh;
    SaveLoadCommands nextRun{
        fresh,     notices, random, clock, GamePaths{folder.path(), folder.path()},
        navigator, progress};
    nextRun.readLastSavePointer();
    ASSERT_TRUE(nextRun.lastsavVisible());
    nextRun.loadLastSave();

    EXPECT_EQ(notices.choices.size(), 1u);  // only the save's dialog
    EXPECT_TRUE(notices.messages.empty());
    EXPECT_EQ(writePlainSave(fresh), saved);
}

// An installed game: the dialogs open in the saves folder, the pointer goes to the player's folder
// and nothing is written among the game's own files.
TEST_F(SaveLoadTest, InstalledTheSavesAndThePointerGoToThePlayersFolders) {
    const GamePaths paths{folder / "data", folder / "work", folder / "player",
                          folder / "player/saves"};
    fs::create_directories(paths.savesDir);
    SaveLoadCommands installed{state, notices, random, clock, paths, navigator, progress};
    const fs::path save = paths.savesDir / "game.gcf";
    notices.files = {save, save};
    installed.save();
    EXPECT_TRUE(installed.load());

    ASSERT_EQ(notices.choices.size(), 2u);
    EXPECT_EQ(notices.choices[0].folder, paths.savesDir);
    EXPECT_EQ(notices.choices[1].folder, paths.savesDir);
    EXPECT_EQ(readBytes(paths.playerDir / "last.sav"), utf8ToCp1251(save.string()) + "\r\n");
    EXPECT_TRUE(notices.messages.empty());
    EXPECT_EQ(namesInFolder(), std::set<std::string>{"player"});
}

// The save the player chose is written and loads; only the pointer to it is lost, and said so.
TEST_F(SaveLoadTest, APlayersFolderThatCannotBeWrittenLosesNoSave) {
    writeBytes(file("share"), "not a folder");
    const GamePaths paths{folder.path(), folder.path(), folder / "share/kremnedol",
                          folder / "saves"};
    fs::create_directories(paths.savesDir);
    SaveLoadCommands installed{state, notices, random, clock, paths, navigator, progress};
    const fs::path save = paths.savesDir / "game.gcf";
    const auto saved = writePlainSave(state);
    notices.files = {save, save};
    installed.save();
    state = GameState{};
    installed.load();

    EXPECT_EQ(notices.messages, std::vector<std::string>{"Не удалось записать файл " +
                                                         (paths.playerDir / "last.sav").string()});
    EXPECT_EQ(writePlainSave(state), saved);
    EXPECT_TRUE(clock.isRunning());
}

}  // namespace
}  // namespace kremnedol
