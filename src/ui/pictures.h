#pragma once

#include <filesystem>

#include "picture.h"

namespace kremnedol {

// A picture from the program folder, decoded when it is first drawn; a missing file gives an
// empty picture. Hand it on as a Picture (Backdrop, the picture widgets, icon()): turning it into
// a QPixmap decodes it there and then.
Picture loadPicture(const std::filesystem::path& folder, const char* file);

}  // namespace kremnedol
