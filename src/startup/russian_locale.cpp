/*
 * Works out, without touching the environment, which variables to change so that LC_TIME and
 * LC_MESSAGES resolve to Russian where they would resolve to no locale. applyLocaleChanges then
 * carries the changes out.
 */
#include "russian_locale.h"

#include <clocale>
#include <cstdlib>

namespace kremnedol {

namespace {

constexpr const char* kRussian = "ru_RU.UTF-8";
constexpr const char* kRussianCategories[] = {"LC_TIME", "LC_MESSAGES"};

// An unset and an empty variable are treated alike, as POSIX ignores empty locale variables.
std::optional<std::string> nonEmpty(const EnvironmentLookup& environment, const char* name) {
    auto value = environment(name);
    return value && !value->empty() ? value : std::nullopt;
}

bool isNoLocale(const std::optional<std::string>& name) {
    if (!name || *name == "C" || *name == "POSIX") return true;
    return name->starts_with("C.") || name->starts_with("C@");
}

}  // namespace

std::vector<EnvironmentChange> russianWhereNoLocale(const EnvironmentLookup& environment) {
    std::vector<EnvironmentChange> changes;
    const auto all = nonEmpty(environment, "LC_ALL");
    // A real LC_ALL overrides every category, so nothing is changed.
    if (all && !isNoLocale(all)) return changes;
    const auto lang = nonEmpty(environment, "LANG");
    // LC_ALL overrides every category: it hands its value to LANG, the one all others fall to.
    if (all) changes = {{"LC_ALL", std::nullopt}, {"LANG", all}};
    for (const char* category : kRussianCategories) {
        const auto own = all ? std::nullopt : nonEmpty(environment, category);
        // Example: with LANG=en_US.UTF-8, LC_TIME unset and LC_MESSAGES=C, LC_TIME falls to LANG
        // and stays as it is, while LC_MESSAGES is set to Russian.
        if (isNoLocale(own ? own : all ? all : lang)) changes.push_back({category, kRussian});
    }
    return changes;
}

void applyLocaleChanges(const std::vector<EnvironmentChange>& changes) {
    // Runs before the variables change, so the C library takes the system's own locale from the
    // unchanged environment.
    std::setlocale(LC_ALL, "");
    for (const EnvironmentChange& change : changes) {
        if (change.value) {
            setenv(change.name.c_str(), change.value->c_str(), 1);
        } else {
            unsetenv(change.name.c_str());
        }
    }
}

}  // namespace kremnedol
