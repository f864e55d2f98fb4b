/*
 * Drives the options window through pending copies of the options. onShow fills them, the check
 * boxes, sliders and mute box change only them, and OK copies them back, applies the sound levels
 * and writes load.opt. toggleMute acts without the window, flipping the stored mute at once and
 * mirroring it into the pending levels. store writes from options_, not from the pending fields.
 */
#include "options_window_model.h"

#include <algorithm>

namespace kremnedol {

OptionsWindowModel::OptionsWindowModel(Options& options, GamePaths paths, Notices& notices,
                                       Navigator& navigator, Sound& sound)
    : WindowModel("Toptform"),
      options_(options),
      paths_(std::move(paths)),
      notices_(notices),
      navigator_(navigator),
      sound_(sound) {
    bindText("StaticText1", [] { return "Настройки"; });
    // The member pointer lets one helper bind both boxes.
    bindCheckBox("c1", "Автозагрузка последнего сэйва", &OptionsWindowModel::pendingAutoload_);
    bindCheckBox("c2", "Музон", &OptionsWindowModel::pendingMusic_);
    bindVolume("tbmusic", "lbmusic", "Громкость музона: ", &SoundLevels::musicVolume);
    bindVolume("tbsound", "lbsound", "Громкость звуков: ", &SoundLevels::soundVolume);
    // Muted lives inside SoundLevels, not as a bool member of the model, so bindCheckBox cannot
    // take it.
    bind({.name = "c3",
          .view =
              [this] {
                  return ControlView{.text = "Вырубить весь звук", .checked = pendingLevels_.muted};
              },
          .click = [this] { pendingLevels_.muted = !pendingLevels_.muted; }});
    bindButton("SpeedButton2", "OK", [this] { confirm(); });
    // Closing without confirm drops the pending changes; the next onShow reads options_ again.
    bindButton("SpeedButton3", "Не надо", [this] { navigator_.close(windowName()); });
}

// A box shows its pending choice, and a click flips the box and with it the choice.
void OptionsWindowModel::bindCheckBox(std::string name, std::string caption,
                                      bool OptionsWindowModel::*pending) {
    bind({.name = std::move(name),
          .view = [this, caption = std::move(caption),
                   pending] { return ControlView{.text = caption, .checked = this->*pending}; },
          .click = [this, pending] { this->*pending = !(this->*pending); }});
}

// A slider from 0 to 100 percent, with its label saying where it stands.
void OptionsWindowModel::bindVolume(const std::string& slider, const std::string& label,
                                    std::string caption, int SoundLevels::*volume) {
    bind({.name = slider,
          .view = [this, volume] { return ControlView{.position = pendingLevels_.*volume}; },
          .select =
              [this, volume](int percent) {
                  // Example: 130 is kept as 100, and -4 as 0.
                  pendingLevels_.*volume = std::clamp(percent, 0, kFullVolume);
              }});
    bindText(label, [this, caption = std::move(caption), volume] {
        // Example: at 40 the label reads the caption followed by "40%".
        return caption + std::to_string(pendingLevels_.*volume) + "%";
    });
}

void OptionsWindowModel::onShow() {
    pendingAutoload_ = options_.autoloadOption;
    pendingMusic_ = options_.musicOption;
    pendingLevels_ = options_.levels;
}

// A file that cannot be written keeps the window open, so the player may try again.
void OptionsWindowModel::confirm() {
    options_.autoloadOption = pendingAutoload_;
    options_.musicOption = pendingMusic_;
    options_.levels = pendingLevels_;
    // Applied before the write, so the sound changes even when the file fails and the window stays
    // open.
    applySoundLevels(sound_, options_.levels);
    if (!store()) return;
    navigator_.close(windowName());
}

void OptionsWindowModel::toggleMute() {
    options_.levels.muted = !options_.levels.muted;
    // Without this, an OK in an open window would copy back the old mute and undo the toggle.
    pendingLevels_.muted = options_.levels.muted;
    applySoundLevels(sound_, options_.levels);
    // A failed write is told by writeOptionsFile; the toggle still holds for this run.
    store();
    // Redraws an open window's mute box.
    changed();
}

bool OptionsWindowModel::store() {
    return writeOptionsFile(
        paths_, optionLines(options_.autoloadOption, options_.musicOption, options_.levels),
        notices_);
}

}  // namespace kremnedol
