/*
 * Reads and appends files only when the opened descriptor turns out to be a regular file, checked
 * with fstat so that the check and the use concern the same file. Both open with O_NONBLOCK and
 * O_NOCTTY, so a FIFO does not block the open and a terminal does not become the controlling one.
 * Descriptor closes the file on every path.
 */
#include "regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "descriptor.h"

namespace files {

namespace {

constexpr std::size_t kChunkSize = 64 * 1024;

}  // namespace

FileKind kindOf(const std::string& path) {
    struct stat info {};
    // A failed stat, such as for a missing file or a broken link, reports Missing.
    if (::stat(path.c_str(), &info) != 0) return FileKind::Missing;
    return S_ISREG(info.st_mode) ? FileKind::Regular : FileKind::Other;
}

std::optional<std::string> readRegularFile(const std::string& path, std::size_t limit) {
    // O_NONBLOCK keeps a FIFO from holding the open; the check after it catches a file swapped
    // for one since the caller looked.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat info {};
    if (!file.valid() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    std::string bytes;
    // Reserves the smaller of the reported size and limit; the loop still stops at limit or end of
    // file, so a file that grew meanwhile is cut at limit.
    bytes.reserve(std::min(static_cast<std::size_t>(info.st_size), limit));
    char chunk[kChunkSize];
    while (bytes.size() < limit) {
        // With limit 100001 and a 200000-byte file, reading stops after 100001 bytes, and the
        // caller sees it as over-long.
        const ssize_t got = ::read(file.get(), chunk, std::min(kChunkSize, limit - bytes.size()));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return bytes;
}

bool appendToRegularFile(const std::string& path, std::string_view bytes) {
    Descriptor file(::open(
        path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));
    struct stat info {};
    // A target that is not regular is refused before anything is written.
    if (!file.valid() || ::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    // close reports a delayed write error as failure.
    return writeAll(file.get(), bytes) && file.close();
}

}  // namespace files
