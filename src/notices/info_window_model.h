#pragma once

#include <string>
#include <vector>

#include "clock_hold.h"
#include "model/window_model.h"
#include "ports/game_paths.h"
#include "ports/navigator.h"
#include "ports/notices.h"

namespace kremnedol {

// TForm23: the game's "readme.txt", read afresh every time the window is shown. The game clock
// stands still while it is open.
class InfoWindowModel : public WindowModel {
public:
    InfoWindowModel(GamePaths paths, Notices& notices, Navigator& navigator, ClockHold& hold,
                    Timer& gameClock);

    std::string caption() const override { return "Информация"; }

private:
    void onShow() override;
    void onClose() override;
    std::vector<std::string> readmeLines() const;

    const GamePaths paths_;
    Notices& notices_;
    ClockHold& hold_;
    Timer& gameClock_;
    std::vector<std::string> lines_;
};

}  // namespace kremnedol
