#include "atomic_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "descriptor.h"
#include "scratch_files.h"

namespace files {

namespace {

// A clash needs two 64-bit draws to agree; retrying covers the leftovers of a crashed run.
constexpr int kNameAttempts = 16;

// The descriptor of a new, empty file of our own, whose path goes to `path`; -1 on failure.
int createUnique(const std::string& target, std::string& path) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        path = scratchPathFor(target);
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

std::optional<std::string> writeNewFile(const std::string& target, std::string_view bytes) {
    std::string path;
    Descriptor file(createUnique(target, path));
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
    const auto temp = writeNewFile(target, bytes);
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
