#pragma once

#include "game_dialog.h"
#include "pause_window_model.h"

namespace kremnedol {

// Tpauseform on screen: the blinking title over the picture and the time played so far.
class PauseWindow : public GameDialog {
    Q_OBJECT
public:
    PauseWindow(PauseWindowModel& model, const std::filesystem::path& programDir);

protected:
    void buildControls() override;
};

}  // namespace kremnedol
