#pragma once

#include "game_dialog.h"
#include "hall_of_fame_model.h"

namespace kremnedol {

// Thiform on screen: the first ten finished games, one to a sunken line.
class HallOfFame : public GameDialog {
    Q_OBJECT
public:
    HallOfFame(HallOfFameModel& model, const std::filesystem::path& programDir);

protected:
    void buildControls() override;
};

}  // namespace kremnedol
