/*
 * Loads a picture from a folder, decoding the joined path for Qt.
 */
#include "pictures.h"

#include <QFile>

namespace kremnedol {

Picture loadPicture(const std::filesystem::path& folder, const char* file) {
    return Picture::fromFile(QFile::decodeName((folder / file).c_str()));
}

}  // namespace kremnedol
