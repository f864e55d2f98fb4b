#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "game_session.h"
#include "headless_session.h"

namespace kremnedol {
namespace {

std::set<std::string> tableModels() {
#define KREMNEDOL_NAME_ROW(member, Model, ...) #Model,
    return {KREMNEDOL_WINDOW_TABLE(KREMNEDOL_NAME_ROW)};
#undef KREMNEDOL_NAME_ROW
}

// Every window model the sources declare, by the class line that makes it one.
std::set<std::string> declaredModels() {
    const std::regex declaration(R"(class (\w+) (?:final )?: public WindowModel\b)");
    std::set<std::string> models;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(KREMNEDOL_SOURCE_DIR "/src")) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream file(entry.path());
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        for (std::sregex_iterator it(text.begin(), text.end(), declaration), end; it != end; ++it)
            models.insert((*it)[1]);
    }
    return models;
}

// A model the table lacks would have no view, no place in the splash and no name for scripts.
TEST(WindowTable, HoldsEveryWindowModelOfTheSources) {
    const std::set<std::string> declared = declaredModels();
    ASSERT_GT(declared.size(), 20u);
    EXPECT_EQ(tableModels(), declared);
}

// The runner finds every row by its window name, once, and the splash counts what the table
// counts.
TEST(WindowTable, GivesTheSessionItsWindowsAndTheSplashItsCount) {
    testing::HeadlessSession made;
    const auto& windows = made.session.windows();
    EXPECT_EQ(windows.size(), tableModels().size());
    std::set<std::string> names;
    for (WindowModel* window : windows) {
        EXPECT_EQ(made.session.window(window->windowName()), window) << window->windowName();
        names.insert(window->windowName());
    }
    EXPECT_EQ(names.size(), windows.size());
    EXPECT_EQ(made.session.splash.countedWindows(), 22);
}

}  // namespace
}  // namespace kremnedol
