/*
 * Reads a regular file up to a byte limit, and replaces a file by writing a temporary copy,
 * syncing it and renaming it over the target. Both use raw POSIX calls through Descriptor, which
 * closes its descriptor on every way out. writeAll and the read loop retry calls interrupted by a
 * signal.
 */
#include "file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace csf {

namespace {

constexpr std::size_t kChunkSize = 64 * 1024;

// Closes the descriptor however the caller leaves.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // fd_ is cleared before closing, so the destructor never closes the number a second time, even
    // when close fails.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // A write of zero bytes counts as failure, because the loop could otherwise spin forever
        // on it.
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable. The target is already complete by then, so a folder that
// cannot be synced does not turn the write into a failure.
void syncFolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos
                                   ? std::string(".")
                                   : path.substr(0, std::max<std::size_t>(slash, 1));
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) ::fsync(dir.get());
}

}  // namespace

std::optional<std::string> readAtMost(const char* path, std::size_t limit) {
    Descriptor file(::open(path, O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (!file.valid() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    std::string bytes;
    // The reservation is capped by limit, so a large size reported by fstat cannot force a large
    // allocation.
    bytes.reserve(std::min(static_cast<std::size_t>(info.st_size), limit));
    char chunk[kChunkSize];
    while (bytes.size() < limit) {
        // Each read asks for at most what is left under limit, so the result never exceeds it. A
        // 100-byte file with limit 10 gives 10 bytes.
        const ssize_t got = ::read(file.get(), chunk, std::min(kChunkSize, limit - bytes.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return bytes;
}

bool replaceFileAtomically(const std::string& target, std::string_view bytes) {
    const std::string temp = target + ".tmp";
    Descriptor file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!file.valid()) return false;
    // The data is synced and the descriptor closed before the rename. Otherwise a crash right
    // after the rename could leave target naming an incomplete file.
    const bool replaced = writeAll(file.get(), bytes) && ::fdatasync(file.get()) == 0 &&
                          file.close() && std::rename(temp.c_str(), target.c_str()) == 0;
    if (!replaced) {
        std::remove(temp.c_str());
        return false;
    }
    syncFolderOf(target);
    return true;
}

}  // namespace csf
