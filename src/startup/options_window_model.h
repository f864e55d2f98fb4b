#pragma once

#include "model/window_model.h"
#include "options_file.h"
#include "ports/game_paths.h"
#include "ports/navigator.h"
#include "ports/notices.h"

namespace kremnedol {

// Toptform: the two options as check boxes. Nothing changes until "OK"; the new settings take
// effect at the next start of the program.
class OptionsWindowModel : public WindowModel {
public:
    OptionsWindowModel(Options& options, GamePaths paths, Notices& notices, Navigator& navigator);

    bool pendingAutoload() const { return pendingAutoload_; }
    bool pendingMusic() const { return pendingMusic_; }

private:
    void onShow() override;
    void confirm();
    void bindCheckBox(std::string name, std::string caption, bool OptionsWindowModel::*pending);

    Options& options_;
    const GamePaths paths_;
    Notices& notices_;
    Navigator& navigator_;
    bool pendingAutoload_ = false;
    bool pendingMusic_ = false;
};

}  // namespace kremnedol
