#pragma once

#include <functional>

#include "game.h"
#include "model/window_model.h"

namespace kremnedol {

// TForm19: where the "Интернет" button leads. The clock keeps "Задание" and "Дать задание"
// enabled only while they make sense.
class InternetChoiceModel : public WindowModel {
public:
    // `giveTask` runs the main window's "Дать задание".
    InternetChoiceModel(Game& game, std::function<void()> giveTask);

    std::string caption() const override { return "Выбор"; }
    void setMissionButton(bool enabled) { missionEnabled_ = enabled; }
    void setGiveTaskButton(bool enabled) { giveTaskEnabled_ = enabled; }

private:
    void closeAndOpen(const char* window);

    Game& game_;
    std::function<void()> giveTask_;
    bool missionEnabled_ = false;
    bool giveTaskEnabled_ = false;
};

}  // namespace kremnedol
