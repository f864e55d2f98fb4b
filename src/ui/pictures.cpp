#include "pictures.h"

#include <QFile>

namespace kremnedol {

QPixmap loadPicture(const std::filesystem::path& folder, const char* file) {
    return QPixmap(QFile::decodeName((folder / file).c_str()));
}

}  // namespace kremnedol
