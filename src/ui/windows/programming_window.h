#pragma once

#include "game_dialog.h"
#include "programming_model.h"

namespace kremnedol {

// TForm10 on screen: a small window above all others with the writing, its dots and the result.
class ProgrammingWindow : public GameDialog {
    Q_OBJECT
public:
    ProgrammingWindow(ProgrammingModel& model, const std::filesystem::path& programDir);

protected:
    void buildControls() override;
};

}  // namespace kremnedol
