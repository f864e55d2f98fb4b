#pragma once

#include <QPixmap>
#include <filesystem>

namespace kremnedol {

// A picture from the program folder; a missing file gives an empty picture.
QPixmap loadPicture(const std::filesystem::path& folder, const char* file);

}  // namespace kremnedol
