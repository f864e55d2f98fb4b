#include "main/main_window_menus.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "pictures.h"
#include "widget_sync.h"

namespace kremnedol {

namespace {

enum class Kind { Command, Check, Separator, Menu };

// An entry of a menu, or a menu with its entries. The model gives the texts of the entries it
// names; only the menus it does not name carry their own title. The mnemonic is the letter of
// the text that Alt (or the letter alone, in an open menu) reaches the entry by.
struct Entry {
    const char* name = nullptr;
    const char* title = nullptr;
    Kind kind = Kind::Command;
    std::vector<Entry> entries = {};
    const char* icon = nullptr;  // shown in place of the title
    const char* shortcut = nullptr;
    const char* mnemonic = nullptr;
};

Entry item(const char* name, const char* mnemonic, const char* shortcut = nullptr) {
    return {.name = name, .shortcut = shortcut, .mnemonic = mnemonic};
}

Entry separator(const char* name) {
    return {.name = name, .kind = Kind::Separator};
}

Entry check(const char* name, const char* mnemonic, const char* shortcut = nullptr) {
    return {.name = name, .kind = Kind::Check, .shortcut = shortcut, .mnemonic = mnemonic};
}

const std::vector<Entry>& menuRow() {
    static const std::vector<Entry> kMenus = {
        {.title = "Игра",
         .kind = Kind::Menu,
         .entries = {item("msave", "С", "Ctrl+S"),
                     item("mload", "З", "Ctrl+O"),
                     item("N28", "Н"),
                     item("mhome", "Д"),
                     item("mjournal", "Ж", "Ctrl+J"),
                     separator("razd"),
                     {"lastsav"},
                     item("mexit", "В", "Ctrl+Q")},
         .mnemonic = "И"},
        {.name = "manti",
         .kind = Kind::Menu,
         .entries = {item("mcheck", "П", "Ctrl+A"),
                     {.title = "Автопроверка",
                      .kind = Kind::Menu,
                      .entries = {check("N8", "К"), check("N21", "2"), check("N31", "3"),
                                  check("N9", "В")},
                      .mnemonic = "А"}},
         .mnemonic = "А"},
        {.title = "Музон",
         .kind = Kind::Menu,
         .entries = {item("mplay", "И"), item("mstop", "С"), item("mchoose", "В"),
                     separator("mmutesep"), check("mmute", "з", "Ctrl+M")},
         .mnemonic = "М"},
        {.name = "mprog",
         .kind = Kind::Menu,
         .entries = {item("mwrite", "П"), item("mdefence", "З")},
         .mnemonic = "П"},
        {.title = "Пиратство",
         .kind = Kind::Menu,
         .entries = {item("mlab", "Л"), item("mmarket", "Б"), item("mwholesale", "П")},
         .mnemonic = "т"},
        {.name = "minternet",
         .kind = Kind::Menu,
         .entries = {item("mprovider", "П"), item("mmission", "В"), item("dzad", "Д")},
         .mnemonic = "I"},
    };
    return kMenus;
}

// The title stays as a fallback for a missing icon and for screen readers.
const Entry kHelpMenu = {.title = "?",
                         .kind = Kind::Menu,
                         .entries = {item("N24", "О"), item("N26", "И", "F1"), item("N22", "Х")},
                         .icon = "icon.png"};

const Entry kBuyMenu = {.kind = Kind::Menu,
                        .entries = {item("psoft", "С"), item("peda", "Е"), item("phouse", "Д")}};

// The model's texts stay as they are; the view marks the letter when it shows them.
void setMnemonic(QAction& action, const char* letter) {
    if (letter) action.setProperty(kMnemonicProperty, QString::fromUtf8(letter));
}

QMenu* buildMenu(QWidget& parent, const Entry& menu, const std::filesystem::path& pictures) {
    const QString title = QString::fromUtf8(menu.title ? menu.title : "");
    auto* built = new QMenu(withMnemonic(title, QString::fromUtf8(menu.mnemonic)), &parent);
    if (menu.name) built->menuAction()->setObjectName(menu.name);
    setMnemonic(*built->menuAction(), menu.mnemonic);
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
        setMnemonic(*action, entry.mnemonic);
        if (entry.shortcut) action->setShortcut(QKeySequence(entry.shortcut));
    }
    return built;
}

}  // namespace

MainWindowMenus buildMainWindowMenus(QWidget& window, const std::filesystem::path& pictures) {
    auto* bar = new QMenuBar(&window);
    // The menu row belongs to the window's picture, never to a desktop-wide menu.
    bar->setNativeMenuBar(false);
    for (const Entry& entry : menuRow()) bar->addMenu(buildMenu(*bar, entry, pictures));
    // The help menu keeps to the right end of the row, so that the blinking "Internet" title,
    // which empties now and then, moves nothing after it.
    auto* help = new QMenuBar(bar);
    help->setNativeMenuBar(false);
    help->addMenu(buildMenu(*help, kHelpMenu, pictures));
    // Only a picture shows there, so the pointer resting on it says what it holds.
    help->setToolTip("Справка: об игре, инфо, холл славы");
    bar->setCornerWidget(help, Qt::TopRightCorner);
    return {.bar = bar, .buy = buildMenu(window, kBuyMenu, pictures)};
}

}  // namespace kremnedol
