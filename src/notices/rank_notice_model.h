#pragma once

#include <string>

#include "game_state.h"
#include "model/window_model.h"
#include "ports/navigator.h"

namespace kremnedol {

// TForm20: announces the rank just reached.
class RankNoticeModel : public WindowModel {
public:
    RankNoticeModel(const GameState& state, Navigator& navigator);

private:
    void onShow() override;

    const GameState& state_;
    std::string message_;
};

}  // namespace kremnedol
