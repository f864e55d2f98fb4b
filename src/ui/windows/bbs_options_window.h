#pragma once

#include "bbs_options_model.h"
#include "game_dialog.h"

namespace kremnedol {

// TForm8 on screen: the call and create buttons, the tall exit button, and the name box that
// slides in from the right when the window has grown.
class BbsOptionsWindow : public GameDialog {
    Q_OBJECT
public:
    BbsOptionsWindow(BbsOptionsModel& model, const std::filesystem::path& programDir);

protected:
    void buildControls() override;

private:
    BbsOptionsModel& model_;
};

}  // namespace kremnedol
