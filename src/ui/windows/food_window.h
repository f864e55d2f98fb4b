#pragma once

#include "food_model.h"
#include "game_dialog.h"

namespace kremnedol {

// Tedaform on screen: four places to eat.
class FoodWindow : public GameDialog {
    Q_OBJECT
public:
    FoodWindow(FoodModel& model, const std::filesystem::path& programDir);

protected:
    void buildControls() override;
};

}  // namespace kremnedol
