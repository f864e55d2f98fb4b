#pragma once

#include "model/window_model.h"
#include "options_file.h"
#include "ports/game_paths.h"
#include "ports/navigator.h"
#include "ports/notices.h"
#include "ports/sound.h"

namespace kremnedol {

// Toptform: the two options as check boxes, the two volumes as sliders and the mute. Nothing
// changes until "OK"; the autoload and music settings take effect at the next start of the
// program, the sound levels at once.
class OptionsWindowModel : public WindowModel {
public:
    OptionsWindowModel(Options& options, GamePaths paths, Notices& notices, Navigator& navigator,
                       Sound& sound);

    bool pendingAutoload() const { return pendingAutoload_; }
    bool pendingMusic() const { return pendingMusic_; }
    const SoundLevels& pendingLevels() const { return pendingLevels_; }

    // All sound off, or back on at the levels it had, at once and for the next runs too.
    void toggleMute();
    bool muted() const { return options_.levels.muted; }

private:
    void onShow() override;
    void confirm();
    bool store();
    void bindCheckBox(std::string name, std::string caption, bool OptionsWindowModel::*pending);
    void bindVolume(const std::string& slider, const std::string& label, std::string caption,
                    int SoundLevels::*volume);

    Options& options_;
    const GamePaths paths_;
    Notices& notices_;
    Navigator& navigator_;
    Sound& sound_;
    bool pendingAutoload_ = false;
    bool pendingMusic_ = false;
    SoundLevels pendingLevels_;
};

}  // namespace kremnedol
