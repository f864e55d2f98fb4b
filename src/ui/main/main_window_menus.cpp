#include "main/main_window_menus.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "pictures.h"

namespace kremnedol {

namespace {

enum class Kind { Command, Check, Separator, Menu };

// An entry of a menu, or a menu with its entries. The model gives the texts of the entries it
// names; only the menus it does not name carry their own title.
struct Entry {
    const char* name = nullptr;
    const char* title = nullptr;
    Kind kind = Kind::Command;
    std::vector<Entry> entries = {};
    const char* icon = nullptr;  // shown in place of the title
    const char* shortcut = nullptr;
};

Entry separator(const char* name) {
    return {.name = name, .kind = Kind::Separator};
}

Entry check(const char* name) {
    return {.name = name, .kind = Kind::Check};
}

const std::vector<Entry>& menuRow() {
    static const std::vector<Entry> kMenus = {
        {.title = "Игра",
         .kind = Kind::Menu,
         .entries = {{"msave"},
                     {"mload"},
                     {"N28"},
                     {"mhome"},
                     {.name = "mjournal", .shortcut = "Ctrl+J"},
                     separator("razd"),
                     {"lastsav"},
                     {"mexit"}}},
        {.name = "manti",
         .kind = Kind::Menu,
         .entries = {{"mcheck"},
                     {.title = "Автопроверка",
                      .kind = Kind::Menu,
                      .entries = {check("N8"), check("N21"), check("N31"), check("N9")}}}},
        {.title = "Музон", .kind = Kind::Menu, .entries = {{"mplay"}, {"mstop"}, {"mchoose"}}},
        {.name = "mprog", .kind = Kind::Menu, .entries = {{"mwrite"}, {"mdefence"}}},
        {.title = "Пиратство",
         .kind = Kind::Menu,
         .entries = {{"mlab"}, {"mmarket"}, {"mwholesale"}}},
        {.name = "minternet",
         .kind = Kind::Menu,
         .entries = {{"mprovider"}, {"mmission"}, {"dzad"}}},
    };
    return kMenus;
}

// The title stays as a fallback for a missing icon and for screen readers.
const Entry kHelpMenu = {
    .title = "?", .kind = Kind::Menu, .entries = {{"N24"}, {"N26"}, {"N22"}}, .icon = "icon.png"};

const Entry kBuyMenu = {.kind = Kind::Menu, .entries = {{"psoft"}, {"peda"}, {"phouse"}}};

QMenu* buildMenu(QWidget& parent, const Entry& menu, const std::filesystem::path& pictures) {
    auto* built = new QMenu(QString::fromUtf8(menu.title ? menu.title : ""), &parent);
    if (menu.name) built->menuAction()->setObjectName(menu.name);
    if (menu.icon) built->setIcon(loadPicture(pictures, menu.icon).icon());
    for (const Entry& entry : menu.entries) {
        if (entry.kind == Kind::Menu) {
            built->addMenu(buildMenu(*built, entry, pictures));
            continue;
        }
        QAction* action =
            entry.kind == Kind::Separator ? built->addSeparator() : built->addAction(QString());
        action->setObjectName(entry.name);
        action->setCheckable(entry.kind == Kind::Check);
        if (entry.shortcut) action->setShortcut(QKeySequence(entry.shortcut));
    }
    return built;
}

}  // namespace

MainWindowMenus buildMainWindowMenus(QWidget& window, const std::filesystem::path& pictures) {
    auto* bar = new QMenuBar(&window);
    // The menu row belongs to the window's picture, never to a desktop-wide menu.
    bar->setNativeMenuBar(false);
    QMenu* internet = nullptr;
    for (const Entry& entry : menuRow()) {
        QMenu* menu = buildMenu(*bar, entry, pictures);
        bar->addMenu(menu);
        if (menu->menuAction()->objectName() == "minternet") internet = menu;
    }
    // The help menu keeps to the right end of the row, so that the blinking "Internet" title,
    // which empties now and then, moves nothing after it.
    auto* help = new QMenuBar(bar);
    help->setNativeMenuBar(false);
    help->addMenu(buildMenu(*help, kHelpMenu, pictures));
    bar->setCornerWidget(help, Qt::TopRightCorner);
    return {.bar = bar, .internet = internet, .buy = buildMenu(window, kBuyMenu, pictures)};
}

}  // namespace kremnedol
