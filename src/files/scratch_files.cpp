/*
 * Builds and parses scratch names of the form target.~program.pid.machine.random.tmp, and removes
 * those left by ended runs. scratchPathFor writes the name and scratchOwnerOf reads it back from
 * the end. sweepLeftScratchFiles walks a folder and unlinks only regular files of the current user
 * whose name gives this program and machine, another process, and one that no longer exists.
 * Program and machine names are reduced to tokens, so the dots between fields stay unambiguous.
 */
#include "scratch_files.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>

namespace files {

namespace {

constexpr std::string_view kOwnerMark = ".~";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::size_t kRandomDigits = 16;

// Names go into file names: only letters, digits, '-' and '_' stay, so no dot can break the parse.
std::string asToken(std::string_view text) {
    // An empty name becomes "_", so every field of a scratch name is non-empty.
    std::string token(text.empty() ? std::string_view("_") : text);
    std::replace_if(
        token.begin(), token.end(),
        [](char c) { return !std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_'; },
        '_');
    return token;
}

const ScratchOwner& thisRun() {
    // Computed once, on first use.
    static const ScratchOwner owner = [] {
        char host[256] = {};
        // One byte stays zero in case a truncated name is not terminated; on failure the machine
        // becomes empty, which asToken turns into "_".
        if (::gethostname(host, sizeof host - 1) != 0) host[0] = '\0';
        // The process field is not used from here; scratchPathFor reads getpid at each call.
        return ScratchOwner{asToken(program_invocation_short_name), 0, asToken(host)};
    }();
    return owner;
}

std::string randomPart() {
    std::random_device device;
    // Two draws make 64 bits, printed as 16 lowercase hex digits with leading zeros.
    const std::uint64_t value = (std::uint64_t{device()} << 32) ^ device();
    char text[kRandomDigits + 1];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

bool isToken(std::string_view text) {
    return !text.empty() && asToken(text) == text;
}

bool allOf(std::string_view text, int (*isKind)(int)) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [isKind](char c) {
        return isKind(static_cast<unsigned char>(c)) != 0;
    });
}

// Cuts the last ".part" off `name` and gives the part.
std::string_view takeLast(std::string_view& name) {
    const std::size_t dot = name.rfind('.');
    // With no dot the part is empty and name stays whole, which the later checks reject.
    if (dot == std::string_view::npos) return {};
    const std::string_view part = name.substr(dot + 1);
    name = name.substr(0, dot);
    return part;
}

std::optional<long> processNumber(std::string_view digits) {
    // Nine digits at most, so stol cannot overflow a long: "12345" gives 12345.
    if (!allOf(digits, ::isdigit) || digits.size() > 9) return std::nullopt;
    return std::stol(std::string(digits));
}

// A process that exists but is another user's answers EPERM: it is alive all the same.
bool hasEnded(long process) {
    // Signal 0 only tests existence, and only ESRCH counts as ended.
    return ::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH;
}

bool isLeftByThisProgram(const std::string& folder, const char* name) {
    const auto owner = scratchOwnerOf(name);
    // Files of the current process are never swept, even though its own names match.
    if (!owner || owner->program != thisRun().program || owner->machine != thisRun().machine ||
        owner->process == ::getpid()) {
        return false;
    }
    struct stat info {};
    const std::string path = folder + "/" + name;
    // lstat does not follow links, so a link with a matching name is skipped; files of other users
    // and of live processes stay too.
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           info.st_uid == ::geteuid() && hasEnded(owner->process);
}

}  // namespace

std::string scratchPathFor(const std::string& target) {
    const ScratchOwner& owner = thisRun();
    return target + std::string(kOwnerMark) + owner.program + "." + std::to_string(::getpid()) +
           "." + owner.machine + "." + randomPart() + std::string(kSuffix);
}

std::optional<ScratchOwner> scratchOwnerOf(std::string_view name) {
    if (!name.ends_with(kSuffix)) return std::nullopt;
    name.remove_suffix(kSuffix.size());
    // Fields are taken from the right because the target may contain dots:
    // "save.dat.~game.42.box.<16 hex digits>.tmp" yields the random part, "box" and "42", leaving
    // "save.dat.~game".
    const std::string_view random = takeLast(name);
    const std::string_view machine = takeLast(name);
    const std::string_view process = takeLast(name);
    // rfind takes the last ".~", so a target that itself contains ".~" still parses; a mark at 0
    // would mean an empty target.
    const std::size_t mark = name.rfind(kOwnerMark);
    if (random.size() != kRandomDigits || !allOf(random, ::isxdigit) || !isToken(machine) ||
        mark == std::string_view::npos || mark == 0) {
        return std::nullopt;
    }
    const std::string_view program = name.substr(mark + kOwnerMark.size());
    const auto number = processNumber(process);
    // A process number of 0 is rejected, as is a program name that is not a token.
    if (!number || *number <= 0 || !isToken(program)) return std::nullopt;
    return ScratchOwner{std::string(program), *number, std::string(machine)};
}

int sweepLeftScratchFiles(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    // A folder that cannot be opened counts as nothing removed.
    if (dir == nullptr) return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        // Only successful unlinks are counted.
        if (isLeftByThisProgram(folder, entry->d_name) &&
            ::unlink((folder + "/" + entry->d_name).c_str()) == 0) {
            ++removed;
        }
    }
    ::closedir(dir);
    return removed;
}

int sweepLeftScratchFilesBeside(const std::string& file) {
    const std::filesystem::path path(file);
    // A bare file name sweeps the current folder.
    return sweepLeftScratchFiles(path.has_parent_path() ? path.parent_path().string() : ".");
}

}  // namespace files
