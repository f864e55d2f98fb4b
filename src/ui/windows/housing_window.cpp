/*
 * Builds the housing dialog as two tabs. "Твой дом" shows the current house picture and one sunken
 * line per furniture category. "Купить" has a button per category that pops a menu of grades, plus
 * a house picture with its price and previous, buy and next buttons. After binding, both pictures
 * get a sync that swaps in the picture for the model's position. House pictures are read on first
 * need and cached in houses_ by tier minus one.
 */
#include "housing_window.h"

#include <QCursor>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include "form_parts.h"
#include "game_look.h"
#include "pictures.h"
#include "window_parts.h"

namespace kremnedol {

namespace {

constexpr QSize kHousePicture{360, 240};
// On "Твой дом" the picture gives way to the furniture rows, whose longest name needs the room.
constexpr QSize kHomePicture{316, 210};
constexpr int kRowsLeft = 342;
constexpr int kRowWidth = 220;

constexpr const char* kPages = R"(
QTabWidget::pane {
    background: rgba(4, 12, 32, 185);
    border: 1px solid #2d5a88;
    border-radius: 5px;
    top: -1px;
}
QTabBar::tab {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #1d3a66, stop:1 #0a1630);
    border: 1px solid #2d5a88;
    border-bottom: none;
    border-top-left-radius: 5px;
    border-top-right-radius: 5px;
    padding: 4px 18px;
    margin-right: 2px;
    font-weight: bold;
}
QTabBar::tab:selected {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #3a68a8, stop:1 #14305a);
    color: #ffb23c;
}
)";

QLabel* addHousePicture(QWidget& page, const char* name, const QRect& geometry) {
    QLabel* picture = addLabel(page, {}, geometry, name);
    picture->setFrameShape(QFrame::Box);
    picture->setStyleSheet("QLabel { border: 2px solid #4a7bb5; background: #050b1a; }");
    picture->setScaledContents(true);
    return picture;
}

}  // namespace

HousingWindow::HousingWindow(HousingModel& model, const std::filesystem::path& programDir)
    : GameDialog(model, programDir, {"houses.jpg", {600, 470}, Frame::Captioned}) {
    // CustomizeWindowHint with only the title hint keeps a title bar but drops the system buttons,
    // so the window is closed through its bclose button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void HousingWindow::buildControls() {
    auto* pages = new QTabWidget(this);
    pages->setObjectName("pc1");
    pages->setGeometry(12, 12, 576, 404);
    pages->setStyleSheet(kPages);
    auto* home = new QWidget;
    auto* buy = new QWidget;
    // The pages are filled while they have no parent; addTab below makes the tab widget their
    // parent.
    buildHomePage(*home);
    buildBuyPage(*buy);
    pages->addTab(home, "Твой дом");
    pages->addTab(buy, "Купить");
    addButton(*this, "bclose", {}, {470, 426, 118, 32})->setDefault(true);

    ModelBinder& binder = bindModel();
    // The two pictures sit on the tab pages, not directly on the window. findChild searches
    // recursively, which is why it finds them here, after both pages are built.
    binder.showWith("curim", housePicture(*findChild<QLabel*>("curim")));
    binder.showWith("imav", housePicture(*findChild<QLabel*>("imav")));
}

// The house on the left, what stands in it on the right.
void HousingWindow::buildHomePage(QWidget& page) {
    addHousePicture(page, "curim", {{14, 16}, kHomePicture});
    lookLikeHeading(*addLabel(page, "Обстановка", {kRowsLeft, 14, kRowWidth, 24}));
    int y = 46;
    for (const FurnitureCategory& category : furnitureCatalogue()) {
        addLabel(page, category.rowCaption, {kRowsLeft, y, kRowWidth, 18});
        lookLikeValue(*addSunkenText(page, category.row, {kRowsLeft, y + 18, kRowWidth, 24}), 8);
        y += 52;
    }
}

// The furniture buttons pop up their menus at the pointer; the houses are leafed through.
void HousingWindow::buildBuyPage(QWidget& page) {
    int y = 16;
    for (const FurnitureCategory& category : furnitureCatalogue()) {
        QPushButton* button =
            addButton(page, category.button, category.buttonCaption, {14, y, 160, 34});
        // The menu is a child of its button and is deleted with it.
        auto* menu = new QMenu(button);
        int grade = 0;
        for (const char* caption : category.items) {
            QAction* item = menu->addAction(caption);
            // Grades count from 1, so a category's third item is named with its prefix followed by
            // "3".
            item->setObjectName(category.itemPrefix + QString::number(++grade));
        }
        // The menu is the connection's context, so the popup lambda is dropped when the menu goes.
        connect(button, &QPushButton::clicked, menu, [menu] { menu->popup(QCursor::pos()); });
        y += 44;
    }
    addHousePicture(page, "imav", {{192, 16}, kHousePicture});
    lookLikeValue(*addSunkenText(page, "stprice", {312, 266, 120, 30}), 12);
    addButton(page, "sbprev", {}, {192, 306, 100, 32});
    addButton(page, "sbbuyhouse", {}, {312, 306, 120, 32});
    addButton(page, "sbnext", {}, {452, 306, 100, 32});
}

const QPixmap& HousingWindow::house(int tier) {
    // Tiers start at 1, so tier 1 uses slot 0; at() throws for a tier outside 1..kHouseTiers.
    QPixmap& picture = houses_.at(static_cast<std::size_t>(tier - 1));
    // While the cached picture is null, it is read again on each call.
    if (picture.isNull()) {
        picture = loadPicture(programDir(), ("house" + std::to_string(tier) + ".jpg").c_str());
    }
    return picture;
}

ModelBinder::Sync HousingWindow::housePicture(QLabel& picture) {
    return [this, &picture](const ControlView& view) {
        // Out-of-range positions leave the current picture as it is. A hidden window reads no
        // house file.
        if (isVisible() && view.position >= 1 && view.position <= kHouseTiers) {
            picture.setPixmap(house(view.position));
        }
    };
}

}  // namespace kremnedol
