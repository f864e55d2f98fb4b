#pragma once

#include <filesystem>
#include <string>

namespace kremnedol {

// What the player is told when a file of the game cannot be written or read. The game goes on.
inline std::string cannotWriteMessage(const std::filesystem::path& file) {
    return "Не удалось записать файл " + file.string();
}

inline std::string cannotReadMessage(const std::filesystem::path& file) {
    return "Не удалось прочитать файл " + file.string();
}

}  // namespace kremnedol
