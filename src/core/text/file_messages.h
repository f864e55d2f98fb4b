#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace kremnedol {

// Whether a file is there; an error while looking counts as not there.
inline bool fileExists(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::exists(file, ignored);
}

// What the player is told when a file of the game cannot be written or read. The game goes on.
inline std::string cannotWriteMessage(const std::filesystem::path& file) {
    return "Не удалось записать файл " + file.string();
}

inline std::string cannotReadMessage(const std::filesystem::path& file) {
    return "Не удалось прочитать файл " + file.string();
}

}  // namespace kremnedol
