#pragma once

#include <QImage>
#include <QString>
#include <vector>

// A picture is named by the file the game loads it from; the extension picks the format.
namespace pictures {

struct Picture {
    QString file;
    QImage image;
};

using PictureSet = std::vector<Picture>;

PictureSet dialogBackdrops();
PictureSet computerBackdrops();
PictureSet mainBackdrop();
PictureSet splashPictures();
PictureSet toolbarPictures();
PictureSet gaugePictures();
PictureSet appIconPictures();
// The application icon drawn at any size, for the desktop's launchers.
QImage drawAppIcon(int side);
PictureSet internetPictures();
PictureSet hackerPictures();
PictureSet dailyLifeBackdrops();
PictureSet housePictures();

}  // namespace pictures
