#pragma once

#include <ostream>
#include <streambuf>

namespace kremnedol::sim {

// An output stream that keeps nothing: what a game says when nobody reads it.
class NullStream : public std::ostream {
public:
    NullStream() : std::ostream(&buffer_) {}

private:
    struct Discard : std::streambuf {
        int overflow(int c) override { return c; }
    } buffer_;
};

}  // namespace kremnedol::sim
