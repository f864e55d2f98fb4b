#pragma once

#include <filesystem>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace kremnedol {

// The controls of the main window that the window keeps handling once they are built.
struct MainWindowWidgets {
    QLabel* date;               // lbdate
    QGroupBox* mood;            // titled with the mood
    QGroupBox* systemView;      // " Система "
    QPushButton* systemButton;  // SpeedButton4
};

// Builds every panel of the main window at its place, pictures taken from `pictures`.
MainWindowWidgets buildMainWindowPanels(QWidget& window, const std::filesystem::path& pictures);

}  // namespace kremnedol
