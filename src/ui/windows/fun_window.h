#pragma once

#include "fun_model.h"
#include "game_dialog.h"

namespace kremnedol {

// Tfunform on screen: four outings and the bar of the one under way. While one runs the model
// refuses every way out, its close box and Escape included.
class FunWindow : public GameDialog {
    Q_OBJECT
public:
    FunWindow(FunModel& model, const std::filesystem::path& programDir);

protected:
    void buildControls() override;
};

}  // namespace kremnedol
