/*
 * Checks that findIgnoringCase maps a path differing from the disk only in letter case, in any
 * folder or the file name, to the spelling on disk. When nothing matches, it returns the asked
 * path unchanged.
 */
#include <gtest/gtest.h>

#include "game_session.h"
#include "temp_dir.h"
#include "text/line_file.h"

namespace kremnedol {
namespace {

using testing::TempDir;

// One file sits two folders deep and one at the top, so folder and file-name matching are both
// exercised. A missing folder (NEW) and a missing file (GONE) under a real folder both fall back
// to the asked path.
TEST(FindIgnoringCase, MatchesEveryPartOfThePathIgnoringCase) {
    TempDir folder;
    std::filesystem::create_directories(folder / "saves" / "Old");
    ASSERT_TRUE(writeLines(folder / "saves" / "Old" / "mod.gcf", {"saved game"}));
    ASSERT_TRUE(writeLines(folder / "top.gcf", {"saved game"}));
    const std::filesystem::path onDisk = folder / "saves" / "Old" / "mod.gcf";
    struct Case {
        std::filesystem::path asked;
        std::filesystem::path found;
    };
    const Case cases[] = {
        {folder / "SAVES/OLD/MOD.GCF", onDisk},
        {folder / "saves/OLD/mod.GCF", onDisk},
        {folder / "saves/Old/mod.gcf", onDisk},
        {folder / "TOP.GCF", folder / "top.gcf"},
        // Nothing on disk: the name comes back as it was asked, for the load to report.
        {folder / "SAVES/NEW/MOD.GCF", folder / "SAVES/NEW/MOD.GCF"},
        {folder / "SAVES/OLD/GONE.GCF", folder / "SAVES/OLD/GONE.GCF"},
    };
    for (const Case& c : cases) EXPECT_EQ(findIgnoringCase(c.asked), c.found) << c.asked;
}

}  // namespace
}  // namespace kremnedol
