#pragma once

#include "game_dialog.h"
#include "options_window_model.h"

namespace kremnedol {

// Toptform on screen: the two options as check boxes under their heading.
class OptionsWindow : public GameDialog {
    Q_OBJECT
public:
    OptionsWindow(OptionsWindowModel& model, const std::filesystem::path& programDir);

protected:
    void buildControls() override;
};

}  // namespace kremnedol
