#pragma once

#include <array>
#include <string>

#include "model/window_model.h"
#include "ports/game_paths.h"
#include "ports/navigator.h"
#include "ports/notices.h"

namespace kremnedol {

// Thiform: the first ten lines of "Finished.txt", read afresh every time it is shown.
class HallOfFameModel : public WindowModel {
public:
    static constexpr std::size_t kEntries = 10;

    HallOfFameModel(GamePaths paths, Notices& notices, Navigator& navigator);
    std::string caption() const override { return "Hi-Scores"; }

private:
    void onShow() override { refresh(); }
    void refresh();

    const GamePaths paths_;
    Notices& notices_;
    std::array<std::string, kEntries> entries_;
};

}  // namespace kremnedol
