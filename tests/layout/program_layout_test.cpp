/*
 * Tests how the game finds its folders. locateProgram treats a binary's folder as installed only
 * if a directory exists at KREMNEDOL_DATA_FROM_BINARY relative to it. An installed game reads its
 * data there and keeps the player's files under the XDG data home; otherwise every path is the
 * binary's folder. environmentOf turns a map into an EnvironmentLookup, so the tests never read
 * the real environment. Each fixture gets its own TempDir prefix with a bin folder inside.
 */
#include "program_layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "temp_dir.h"

namespace kremnedol {
namespace {

namespace fs = std::filesystem;

EnvironmentLookup environmentOf(std::map<std::string, std::string> values) {
    // The map is moved into the lambda, so the lookup owns its values after environmentOf returns.
    // A name that is absent yields nullopt.
    return [values = std::move(values)](const char* name) -> std::optional<std::string> {
        const auto found = values.find(name);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    };
}

class ProgramLayoutTest : public ::testing::Test {
protected:
    testing::TempDir prefix;
    const fs::path bin = prefix / "bin";
    const EnvironmentLookup home = environmentOf({{"HOME", "/home/vasya"}});

    ProgramLayoutTest() { fs::create_directories(bin); }
    void install() { fs::create_directories(bin / KREMNEDOL_DATA_FROM_BINARY); }
};

TEST_F(ProgramLayoutTest, AFolderWithoutAnInstallAroundItKeepsEverythingBesideTheBinary) {
    const ProgramLayout layout = locateProgram(bin);
    EXPECT_FALSE(layout.installed);
    EXPECT_EQ(layout.dataDir, bin);
    EXPECT_EQ(layout.moduleDir, bin);

    const GamePaths paths = gamePathsFor(layout, "/work", home);
    EXPECT_EQ(paths.programDir, bin);
    EXPECT_EQ(paths.playerDir, bin);
    EXPECT_EQ(paths.savesDir, bin);
    EXPECT_EQ(paths.workingDir, "/work");
}

TEST_F(ProgramLayoutTest,
       AnInstalledGameReadsItsDataWhereTheInstallPutItAndKeepsThePlayersFilesApart) {
    install();
    const ProgramLayout layout = locateProgram(bin);
    EXPECT_TRUE(layout.installed);
    // Compared after lexically_normal, so any dot segments in the relative path cannot break
    // equality. fs::equivalent then checks that the path is the very folder created on disk.
    EXPECT_EQ(layout.dataDir, (bin / KREMNEDOL_DATA_FROM_BINARY).lexically_normal());
    EXPECT_EQ(layout.moduleDir, (bin / KREMNEDOL_MODULES_FROM_BINARY).lexically_normal());
    EXPECT_TRUE(fs::equivalent(layout.dataDir, bin / KREMNEDOL_DATA_FROM_BINARY));

    const GamePaths paths = gamePathsFor(layout, "/work", home);
    EXPECT_EQ(paths.programDir, layout.dataDir);
    EXPECT_EQ(paths.playerDir, "/home/vasya/.local/share/kremnedol");
    EXPECT_EQ(paths.savesDir, "/home/vasya/.local/share/kremnedol/saves");
    EXPECT_EQ(paths.workingDir, "/work");
}

// A data folder that is a file is no install.
TEST_F(ProgramLayoutTest, AFileWhereTheDataFolderWouldBeIsNoInstall) {
    const fs::path data = (bin / KREMNEDOL_DATA_FROM_BINARY).lexically_normal();
    fs::create_directories(data.parent_path());
    // Writes a regular file where the data directory would be; only a directory marks an install.
    std::ofstream(data) << "x";
    EXPECT_FALSE(locateProgram(bin).installed);
}

// An absolute XDG_DATA_HOME is used as given. An unset, empty or relative one falls back to
// HOME/.local/share.
TEST(PlayerDataFolder, FollowsTheXdgRulesForTheDataHome) {
    const struct {
        std::map<std::string, std::string> environment;
        fs::path folder;
    } cases[] = {
        {{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/vasya"}}, "/data/kremnedol"},
        {{{"HOME", "/home/vasya"}}, "/home/vasya/.local/share/kremnedol"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/vasya"}}, "/home/vasya/.local/share/kremnedol"},
        {{{"XDG_DATA_HOME", "data"}, {"HOME", "/home/vasya"}},
         "/home/vasya/.local/share/kremnedol"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(playerDataFolder(environmentOf(c.environment)), c.folder);
    }
}

// Without a usable HOME the account's home folder is asked for.
TEST(PlayerDataFolder, WithoutAHomeVariableUsesTheAccountsHome) {
    // The real account home varies by machine, so only an absolute path ending in share/kremnedol
    // is checked.
    for (const auto& environment : {environmentOf({}), environmentOf({{"HOME", "relative"}})}) {
        const fs::path folder = playerDataFolder(environment);
        EXPECT_TRUE(folder.is_absolute()) << folder;
        EXPECT_EQ(folder.filename(), "kremnedol");
        EXPECT_EQ(folder.parent_path().filename(), "share");
    }
}

}  // namespace
}  // namespace kremnedol
