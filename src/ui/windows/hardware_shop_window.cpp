/*
 * Builds the hardware shop dialog: a heading, one group box per hardware category placed by its
 * box name, a sunken money line and an exit button. Everything is then bound to the model by
 * object name. Each group holds one row per catalogue part of that category: a button and a price
 * label named "price_" plus the button's name.
 */
#include "hardware_shop_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <map>

#include "form_parts.h"
#include "game_look.h"
#include "window_parts.h"

namespace kremnedol {

namespace {

constexpr int kRow = 27;
constexpr int kGroupWidth = 250;
constexpr int kButtonWidth = 168;

// Where each group stands: three columns, the hard disks alone in the middle one over the
// picture of a disk.
const std::map<std::string, QPoint> kGroupPlaces = {
    {"GroupBox1", {14, 56}},  {"GroupBox2", {14, 290}},  {"GroupBox3", {276, 56}},
    {"GroupBox4", {538, 56}}, {"GroupBox5", {538, 262}}, {"GroupBox6", {538, 412}},
};

void addGroupOfParts(QWidget& window, const HardwareCategory& category) {
    int rows = 0;
    // Parts are matched by address, so a part joins the group only if its category pointer is this
    // very catalogue entry. Each bool adds 0 or 1.
    for (const HardwarePart& part : hardwareCatalogue()) rows += part.category == &category;
    const QPoint at = kGroupPlaces.at(category.box);
    // Height is a 30-pixel frame plus one row per part, so four parts give 30 + 4 * 27 = 138.
    QGroupBox* group = addGroup(window, {}, {at, QSize(kGroupWidth, 30 + rows * kRow)});
    group->setObjectName(category.box);
    int row = 0;
    for (const HardwarePart& part : hardwareCatalogue()) {
        if (part.category != &category) continue;
        const int y = 24 + row++ * kRow;
        addButton(*group, part.button, {}, {8, y, kButtonWidth, kRow - 4});
        QLabel* price = addLabel(*group, {}, {kButtonWidth + 16, y, 66, kRow - 4},
                                 (std::string("price_") + part.button).c_str());
        lookLikeValue(*price);
    }
}

}  // namespace

HardwareShopWindow::HardwareShopWindow(HardwareShopModel& model,
                                       const std::filesystem::path& programDir)
    : GameDialog(model, programDir, {"hardware.jpg", {802, 600}, Frame::Captioned}) {}

void HardwareShopWindow::buildControls() {
    lookLikeHeading(*addLabel(*this, "Апгрейд компа", {18, 14, 300, 30}), 15);
    for (const HardwareCategory& category : hardwareCategories()) addGroupOfParts(*this, category);
    addSunkenText(*this, "stmon", {14, 556, 250, 30}, Qt::AlignLeft);
    lookLikeValue(*findChild<QLabel*>("stmon"), 11);
    addButton(*this, "sbexit", {}, {668, 554, 120, 34})->setDefault(true);
    bindModel();
}

}  // namespace kremnedol
