/*
 * Checks russianWhereNoLocale, which reads the environment through a lookup function. It returns
 * the changes that make the time and message categories Russian wherever no real locale governs
 * them. changesFor feeds it a map in place of the process environment, so each case is a pure
 * input and expected output.
 */
#include "russian_locale.h"

#include <gtest/gtest.h>

#include <map>

namespace kremnedol {
namespace {

using Environment = std::map<std::string, std::string>;
using Changes = std::vector<EnvironmentChange>;

// A name missing from the map gives nullopt, so an unset variable stays distinct from one set to
// an empty string.
Changes changesFor(const Environment& values) {
    return russianWhereNoLocale([&values](const char* name) -> std::optional<std::string> {
        const auto found = values.find(name);
        return found == values.end() ? std::nullopt : std::optional(found->second);
    });
}

const EnvironmentChange kTime{"LC_TIME", "ru_RU.UTF-8"};
const EnvironmentChange kMessages{"LC_MESSAGES", "ru_RU.UTF-8"};

// C, C.UTF-8, POSIX, empty and unset all count as no locale, while a name merely starting with C
// does not. An LC_ALL of C would override every category, so it is unset (nullopt) and C is moved
// to LANG before both categories are set. A per-category C still counts as none.
TEST(RussianLocale, OnlyCategoriesWithoutALocaleBecomeRussian) {
    const struct {
        const char* what;
        Environment environment;
        Changes changes;
    } cases[] = {
        {"a fresh system", {}, {kTime, kMessages}},
        {"C", {{"LANG", "C"}}, {kTime, kMessages}},
        {"C.UTF-8", {{"LANG", "C.UTF-8"}}, {kTime, kMessages}},
        {"POSIX", {{"LANG", "POSIX"}}, {kTime, kMessages}},
        {"empty", {{"LANG", ""}, {"LC_ALL", ""}}, {kTime, kMessages}},
        {"a real locale", {{"LANG", "en_US.UTF-8"}}, {}},
        {"Russian already", {{"LANG", "ru_RU.UTF-8"}}, {}},
        {"real dates only", {{"LANG", "C"}, {"LC_TIME", "de_DE.UTF-8"}}, {kMessages}},
        {"C dates only", {{"LANG", "en_GB.UTF-8"}, {"LC_TIME", "C"}}, {kTime}},
        {"a real LC_ALL", {{"LANG", "C"}, {"LC_ALL", "fr_FR.UTF-8"}}, {}},
        {"LC_ALL of C",
         {{"LANG", "en_US.UTF-8"}, {"LC_ALL", "C"}, {"LC_TIME", "de_DE.UTF-8"}},
         {{"LC_ALL", std::nullopt}, {"LANG", "C"}, kTime, kMessages}},
        {"a C that is not C", {{"LANG", "Ca_ES.UTF-8"}}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(changesFor(c.environment), c.changes) << c.what;
    }
}

}  // namespace
}  // namespace kremnedol
