#include "hall_of_fame.h"

#include <QLabel>
#include <QPushButton>
#include <string>
#include <vector>

#include "form_parts.h"
#include "game_look.h"
#include "window_parts.h"

namespace kremnedol {

HallOfFame::HallOfFame(HallOfFameModel& model, const std::filesystem::path& programDir)
    : GameDialog(model, programDir, {"hiscores.jpg", {440, 460}, Frame::Borderless}) {}

// The trophy stands in the lower right of the picture, under the last line.
void HallOfFame::buildControls() {
    QLabel* heading = addLabel(*this, {}, {60, 20, 320, 32}, "StaticText1");
    heading->setAlignment(Qt::AlignCenter);
    lookLikeHeading(*heading, 15);
    // A whole line of the list fits a line here unless the name is a long one; the line's hint
    // tells it in full.
    QFont narrow("DejaVu Sans", 8);
    narrow.setStretch(QFont::SemiCondensed);
    std::vector<QLabel*> entries;
    for (int i = 0; i < static_cast<int>(HallOfFameModel::kEntries); ++i) {
        const std::string name = "st" + std::to_string(i + 1);
        QLabel* entry =
            addSunkenText(*this, name.c_str(), {14, 64 + 27 * i, 412, 22}, Qt::AlignLeft);
        entry->setFont(narrow);
        entries.push_back(entry);
    }
    addButton(*this, "SpeedButton1", {}, {170, 404, 100, 32})->setDefault(true);
    ModelBinder& binder = bindModel();
    for (QLabel* entry : entries) {
        binder.alsoShow(entry->objectName().toStdString(), [entry](const ControlView& line) {
            entry->setToolTip(QString::fromStdString(line.text));
        });
    }
}

}  // namespace kremnedol
