#pragma once

#include "completion_model.h"
#include "game_dialog.h"

namespace kremnedol {

// TForm21 on screen: the congratulation, the little story and the way out or back to the game.
class CompletionWindow : public GameDialog {
    Q_OBJECT
public:
    CompletionWindow(CompletionModel& model, const std::filesystem::path& programDir);

protected:
    void buildControls() override;
};

}  // namespace kremnedol
