#include "options_window.h"

#include <QLabel>

#include "form_parts.h"
#include "game_look.h"
#include "window_parts.h"

namespace kremnedol {

OptionsWindow::OptionsWindow(OptionsWindowModel& model, const std::filesystem::path& programDir)
    : GameDialog(model, programDir, {"options.jpg", {380, 220}, Frame::Borderless}) {}

// The gear sits top right and the switches bottom right in the picture; the controls keep left.
void OptionsWindow::buildControls() {
    lookLikeHeading(*addLabel(*this, {}, {28, 24, 240, 28}, "StaticText1"), 14);
    addCheckBox(*this, "c1", {34, 76, 300, 24});
    addCheckBox(*this, "c2", {34, 106, 300, 24});
    addButton(*this, "SpeedButton2", {}, {28, 166, 90, 30});
    addButton(*this, "SpeedButton3", {}, {128, 166, 90, 30});
    bindModel();
}

}  // namespace kremnedol
