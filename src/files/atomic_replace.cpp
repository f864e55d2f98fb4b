#include "atomic_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <random>

#include "descriptor.h"

namespace files {

namespace {

// A clash needs two 64-bit draws to agree; retrying covers the leftovers of a crashed run.
constexpr int kNameAttempts = 16;

std::string randomPart() {
    std::random_device device;
    const std::uint64_t value = (std::uint64_t{device()} << 32) ^ device();
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

// The descriptor of a new, empty file of our own, whose path goes to `path`; -1 on failure.
int createUnique(const std::string& stem, std::string_view suffix, std::string& path) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        path = stem + randomPart();
        path += suffix;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

std::optional<std::string> writeNewFile(const std::string& stem, std::string_view suffix,
                                        std::string_view bytes) {
    std::string path;
    Descriptor file(createUnique(stem, suffix, path));
    if (!file.valid()) return std::nullopt;
    if (writeAll(file.get(), bytes) && ::fdatasync(file.get()) == 0 && file.close()) return path;
    std::remove(path.c_str());
    return std::nullopt;
}

bool syncFolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string(".")
                               : slash == 0               ? std::string("/")
                                                          : path.substr(0, slash);
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.valid() && ::fsync(dir.get()) == 0;
}

bool replaceFileAtomically(const std::string& target, std::string_view bytes,
                           FolderSync syncFolder) {
    const auto temp = writeNewFile(target + ".", ".tmp", bytes);
    if (!temp) return false;
    if (std::rename(temp->c_str(), target.c_str()) != 0) {
        std::remove(temp->c_str());
        return false;
    }
    // Only the rename's durability is at stake here, and the new content is already in place.
    syncFolder(target);
    return true;
}

}  // namespace files
