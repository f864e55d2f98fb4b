#pragma once

#include "game_dialog.h"
#include "info_window_model.h"

namespace kremnedol {

// TForm23 on screen: the game's readme in a memo that grows with the window.
class InfoWindow : public GameDialog {
    Q_OBJECT
public:
    InfoWindow(InfoWindowModel& model, const std::filesystem::path& programDir);

protected:
    void buildControls() override;
};

}  // namespace kremnedol
