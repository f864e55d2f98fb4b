#pragma once

#include "bbs_model.h"
#include "game_dialog.h"

namespace kremnedol {

// TForm7 on screen: a text-mode terminal with a row of area buttons above it; the window grows
// at the bottom to show the transfer's bar.
class BbsWindow : public GameDialog {
    Q_OBJECT
public:
    BbsWindow(BbsModel& model, const std::filesystem::path& programDir);

protected:
    void buildControls() override;

private:
    BbsModel& model_;
};

}  // namespace kremnedol
