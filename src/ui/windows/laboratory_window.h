#pragma once

#include "game_dialog.h"
#include "laboratory_model.h"

namespace kremnedol {

// TForm15 on screen: the copy animation, the reading and writing bars, the report and the
// three buttons.
class LaboratoryWindow : public GameDialog {
    Q_OBJECT
public:
    LaboratoryWindow(LaboratoryModel& model, const std::filesystem::path& programDir);

protected:
    void buildControls() override;
};

}  // namespace kremnedol
