#pragma once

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

}  // namespace files
