// Draws every picture of the game and writes them into the folder given on the command line,
// then reads each one back to make sure the game's image readers accept it. Each picture is drawn
// twice: as the game names it, and at twice its size as NAME@2x for screens scaled by 1.5 or 2.
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <iostream>

#include "paint_kit.h"
#include "picture_set.h"

namespace {

constexpr int kJpegQuality = 85;

// "main.jpg" at scale 2 is "main@2x.jpg", the name Qt's readers take for a picture of two pixels
// a point.
QString fileAt(const QString& file, int scale) {
    if (scale == 1) return file;
    const qsizetype dot = file.lastIndexOf(u'.');
    return file.left(dot) + QStringLiteral("@%1x").arg(scale) + file.mid(dot);
}

bool writePicture(const QDir& folder, const pictures::Picture& picture, int scale) {
    const QString path = folder.filePath(fileAt(picture.file, scale));
    const bool jpeg = picture.file.endsWith(QStringLiteral(".jpg"));
    QImageWriter writer(path, jpeg ? "jpeg" : "png");
    if (jpeg) writer.setQuality(kJpegQuality);
    const QImage image = jpeg ? picture.image.convertToFormat(QImage::Format_RGB32) : picture.image;
    if (!writer.write(image)) {
        std::cerr << path.toStdString() << ": " << writer.errorString().toStdString() << '\n';
        return false;
    }
    const QImage back(path);
    if (back.isNull() || back.size() != picture.image.size()) {
        std::cerr << path.toStdString() << ": does not read back\n";
        return false;
    }
    return true;
}

pictures::PictureSet allPictures() {
    pictures::PictureSet all;
    for (auto&& part :
         {pictures::mainBackdrop(), pictures::dialogBackdrops(), pictures::computerBackdrops(),
          pictures::splashPictures(), pictures::toolbarPictures(), pictures::gaugePictures(),
          pictures::appIconPictures(), pictures::hackerPictures(), pictures::dailyLifeBackdrops(),
          pictures::housePictures(), pictures::internetPictures()})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Text is drawn with the fonts of the system; the application object loads them.
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: make_pictures OUTPUT_FOLDER\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::cerr << argv[1] << ": cannot create the folder\n";
        return 1;
    }
    int failures = 0;
    for (const int scale : {1, 2}) {
        pictures::setPictureScale(scale);
        for (const pictures::Picture& picture : allPictures())
            if (!writePicture(folder, picture, scale)) ++failures;
    }
    return failures == 0 ? 0 : 1;
}
