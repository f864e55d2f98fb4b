#include "internet_choice_window.h"

#include <QLabel>
#include <QPushButton>

#include "form_parts.h"
#include "game_look.h"

namespace kremnedol {

InternetChoiceWindow::InternetChoiceWindow(InternetChoiceModel& model,
                                           const std::filesystem::path& programDir)
    : GameDialog(model, programDir, {"choice.jpg", {360, 200}, Frame::Borderless}) {}

// A borderless window shows its caption as its heading. The buttons keep clear of the globe in
// the lower right of the picture.
void InternetChoiceWindow::buildControls() {
    QLabel* heading = addLabel(*this, {}, {26, 14, 200, 28});
    lookLikeHeading(*heading, 14);
    const char* buttons[] = {"SpeedButton1", "SpeedButton2", "sbd", "SpeedButton3"};
    for (int i = 0; i < 4; ++i) addButton(*this, buttons[i], {}, {34, 50 + 35 * i, 190, 28});
    findChild<QPushButton*>("SpeedButton3")->setDefault(true);
    bindModel().alsoShow(windowName(), [heading](const ControlView& window) {
        heading->setText(QString::fromStdString(window.text));
    });
}

}  // namespace kremnedol
