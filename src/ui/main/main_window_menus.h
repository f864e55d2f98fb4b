#pragma once

#include <filesystem>

class QMenu;
class QMenuBar;
class QWidget;

namespace kremnedol {

// The menu row runs along the top of the main window; the panels start below it.
inline constexpr int kMenuBarHeight = 24;

// The menus of the main window that the window keeps handling once they are built.
struct MainWindowMenus {
    QMenuBar* bar;
    QMenu* buy;  // pops up under the "Купить" button
};

// Builds the menu row and the "Купить" pop-up. Every entry is named for the control of the model
// that gives its text and its enabled, visible and checked state; a menu the model names is
// enabled or disabled as a whole through its title.
MainWindowMenus buildMainWindowMenus(QWidget& window, const std::filesystem::path& pictures);

}  // namespace kremnedol
