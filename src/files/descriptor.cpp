/*
 * Wraps POSIX descriptors and raw transfers. writeAll loops until every byte is written,
 * readFromStart reads with pread from offset zero without moving the file offset, and
 * createMemoryFile calls memfd_create with close-on-exec.
 */
#include "descriptor.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace files {

Descriptor::~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
}

bool Descriptor::close() {
    const int fd = fd_;
    // The descriptor is forgotten before closing, so the destructor never closes it again even
    // when close fails.
    fd_ = -1;
    return ::close(fd) == 0;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        // Interruptions retry. A zero-byte write counts as failure, so the loop cannot spin.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::optional<std::string> readFromStart(int fd, std::size_t limit) {
    constexpr std::size_t kChunkSize = 64 * 1024;
    std::string bytes;
    char chunk[kChunkSize];
    while (bytes.size() < limit) {
        // Reading at the current length keeps the file offset untouched; each call asks for at
        // most 64 KiB or what remains of limit.
        const ssize_t got = ::pread(fd, chunk, std::min(kChunkSize, limit - bytes.size()),
                                    static_cast<off_t>(bytes.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return bytes;
}

int createMemoryFile(const char* label) {
    return ::memfd_create(label, MFD_CLOEXEC);
}

}  // namespace files
