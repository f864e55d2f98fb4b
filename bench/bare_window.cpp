// The yardstick for the game's start-up: the least a Qt Widgets program does to show a window.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label("Кремнедол!");
    label.show();
    return QApplication::exec();
}
