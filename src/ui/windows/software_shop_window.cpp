/*
 * Builds the software shop: a column for each entry of softwareLists(), each a heading over a list
 * box, then a centred label over the lists, a panel of captioned values and two buttons. addList
 * places each column by its index, and addLine pairs a caption with a sunken value field 80 px to
 * its right. Everything is then bound by bindModel.
 */
#include "software_shop_window.h"

#include <QLabel>
#include <QPushButton>

#include "form_parts.h"
#include "game_look.h"
#include "window_parts.h"

namespace kremnedol {

namespace {

constexpr int kListWidth = 148;  // the four fill the width of the panel below
constexpr int kListTop = 78;
constexpr int kListHeight = 105;

void addList(QWidget& window, const SoftwareList& list, int column) {
    // Columns are kListWidth plus a 12 px gap apart: column 3 starts at 16 + 3 × 160 = 496 and
    // ends at 644.
    const int x = 16 + column * (kListWidth + 12);
    // The heading sits 26 px above the list top, at y 52.
    QLabel* heading = addLabel(window, {}, {x, kListTop - 26, kListWidth, 22}, list.headingLabel);
    lookLikeHeading(*heading);
    addListBox(window, list.list, {x, kListTop, kListWidth, kListHeight});
}

// A caption and the value the game fills in beside it.
void addLine(QWidget& window, const QString& caption, const char* name, int x, int y) {
    addLabel(window, caption, {x, y, 80, 26});
    lookLikeValue(*addSunkenText(window, name, {x + 80, y, 120, 26}, Qt::AlignLeft));
}

}  // namespace

SoftwareShopWindow::SoftwareShopWindow(SoftwareShopModel& model,
                                       const std::filesystem::path& programDir)
    : GameDialog(model, programDir, {"software.jpg", {660, 330}, Frame::Captioned}) {}

void SoftwareShopWindow::buildControls() {
    lookLikeHeading(*addLabel(*this, "Софт на любой вкус", {18, 10, 300, 28}), 14);
    int column = 0;
    // The column counts up per list, so the order of softwareLists() is the left-to-right order.
    for (const SoftwareList& list : softwareLists()) addList(*this, list, column++);
    QLabel* closed = addLabel(*this, {}, {16, kListTop + 36, 636, 30}, "Label7");
    closed->setAlignment(Qt::AlignCenter);
    // Without this attribute the label would take the clicks meant for the lists under it.
    closed->setAttribute(Qt::WA_TransparentForMouseEvents);  // it lies over the lists
    lookLikeHeading(*closed, 13);
    addPanel(*this, {16, 196, 628, 76});
    addLine(*this, "Цена:", "Label9", 28, 204);
    addLine(*this, "Занимает:", "stssp", 28, 238);
    addLine(*this, "Свободно:", "stfree", 332, 238);
    QLabel* money = addSunkenText(*this, "lbmon", {332, 204, 200, 26}, Qt::AlignLeft);
    lookLikeValue(*money);
    addButton(*this, "sbbuy", {}, {380, 284, 130, 34});
    addButton(*this, "sbexit", {}, {520, 284, 124, 34})->setDefault(true);
    bindModel();
}

}  // namespace kremnedol
