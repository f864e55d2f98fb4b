#include "food_window.h"

#include <QLabel>
#include <QPushButton>

#include "form_parts.h"
#include "game_look.h"

namespace kremnedol {

FoodWindow::FoodWindow(FoodModel& model, const std::filesystem::path& programDir)
    : GameDialog(model, programDir, {"food.jpg", {460, 300}, Frame::Captioned}) {}

// The buttons keep to the left; the picture's plate sits on the right.
void FoodWindow::buildControls() {
    lookLikeHeading(*addLabel(*this, {}, {26, 18, 260, 30}, "Label1"), 14);
    const char* meals[] = {"bstol", "bzab", "bkafe", "brest"};
    for (int i = 0; i < 4; ++i) addButton(*this, meals[i], {}, {26, 60 + 42 * i, 262, 32});
    addButton(*this, "bexit", {}, {26, 246, 140, 32})->setDefault(true);
    bindModel();
}

}  // namespace kremnedol
