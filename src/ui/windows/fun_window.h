#pragma once

#include "fun_model.h"
#include "game_dialog.h"

namespace kremnedol {

// Tfunform on screen: four outings and the bar of the one under way. While one runs the window
// cannot be closed, neither by its button nor by its close box or Escape.
class FunWindow : public GameDialog {
    Q_OBJECT
public:
    FunWindow(FunModel& model, const std::filesystem::path& programDir);

    void reject() override;

protected:
    void buildControls() override;
    void closeEvent(QCloseEvent* event) override;

private:
    FunModel& model_;
};

}  // namespace kremnedol
