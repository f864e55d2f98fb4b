#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace files {

// Closes the descriptor however the caller leaves.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Reports whether closing succeeded; a delayed write error shows only here.
    bool close();

private:
    int fd_;
};

// Writes every byte, retrying after interruptions and short writes.
bool writeAll(int fd, std::string_view bytes);

// The first `limit` bytes of the file from its start, whatever its offset; nullopt on an error.
std::optional<std::string> readFromStart(int fd, std::size_t limit);

// A file that has no name and lives in memory until its last descriptor closes: nothing can
// collide with it, need a folder for it, or find it left behind after a kill. -1 on failure.
int createMemoryFile(const char* label);

}  // namespace files
