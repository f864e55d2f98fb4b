#pragma once

#include "game_dialog.h"
#include "progress_popup_model.h"

namespace kremnedol {

// TForm22 on screen: a small tool window over the game while a game is saved or loaded.
class ProgressPopup : public GameDialog {
    Q_OBJECT
public:
    ProgressPopup(ProgressPopupModel& model, const std::filesystem::path& programDir);

protected:
    void buildControls() override;
};

}  // namespace kremnedol
