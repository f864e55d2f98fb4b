// Draws the application icon at the sizes desktops look for and writes it into an icon theme
// tree (hicolor/NxN/apps/kremnedol.png) under the folder given on the command line.
#include <QDir>
#include <QGuiApplication>
#include <iostream>

#include "picture_set.h"

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: make_icons OUTPUT_FOLDER\n";
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(side);
        const QString file = root.filePath(folder + QStringLiteral("/kremnedol.png"));
        if (!root.mkpath(folder) || !pictures::drawAppIcon(side).save(file, "png")) {
            std::cerr << file.toStdString() << ": cannot write\n";
            return 1;
        }
    }
    return 0;
}
