/*
 * Checks preparePlayerFolders, which makes the player's folders and returns whether it managed to;
 * a folder it cannot make is reported through the notices.
 */
#include "player_folders.h"

#include <gtest/gtest.h>

#include <fstream>

#include "recording_notices.h"
#include "temp_dir.h"

namespace kremnedol {
namespace {

namespace fs = std::filesystem;
using testing::RecordingNotices;
using testing::TempDir;

// The third path and its saves subfolder are made along with their missing parents. The call
// returns true with no notice, and the programDir path is left uncreated.
TEST(PlayerFolders, MissingFoldersAreMadeWithoutAWord) {
    TempDir home;
    const GamePaths paths{home / "data", home / "work", home / "a/b/kremnedol",
                          home / "a/b/kremnedol/saves"};
    RecordingNotices notices;
    EXPECT_TRUE(preparePlayerFolders(paths, notices));
    EXPECT_TRUE(fs::is_directory(paths.savesDir));
    EXPECT_TRUE(notices.shown.empty());
    EXPECT_FALSE(fs::exists(paths.programDir));
}

// A file where the folder should be stops even the superuser, as a read-only disk would.
TEST(PlayerFolders, AFolderThatCannotBeMadeIsNamedOnceInRussian) {
    // Because share is a plain file, nothing can be made under it. The call returns false and
    // gives one notice, which names the third path rather than its saves subfolder and explains
    // what will not be kept.
    TempDir home;
    std::ofstream(home / "share") << "not a folder";
    const GamePaths paths{home.path(), home.path(), home / "share/kremnedol",
                          home / "share/kremnedol/saves"};
    RecordingNotices notices;
    EXPECT_FALSE(preparePlayerFolders(paths, notices));
    EXPECT_EQ(notices.shown,
              std::vector<std::string>{
                  "Не удалось создать папку " + (home / "share/kremnedol").string() +
                  ".\nНастройки, последняя запись и список прошедших игру не сохранятся. Игру "
                  "можно записать в другую папку."});
}

}  // namespace
}  // namespace kremnedol
