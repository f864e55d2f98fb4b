#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

namespace kremnedol::sim {

// A program folder of its own for games nobody keeps (their options, completion list and
// pointer to the last save), gone with this object.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& purpose)
        : path_(std::filesystem::temp_directory_path() /
                ("kremnedol-" + purpose + "-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace kremnedol::sim
