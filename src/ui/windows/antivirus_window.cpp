/*
 * Lays out the scan window and plays its search animation. The model's "Animate1" view switches
 * the animation through animate. While it runs, the timer calls nextFrame every kFrameMs, cycling
 * frames_ until kAnimationFrames × kAnimationLoops frames have been shown, and then it stops
 * itself. loadFrames decodes the frames once, on the first show or the first start, whichever
 * comes first.
 */
#include "antivirus_window.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <string>

#include "form_parts.h"
#include "game_look.h"
#include "pictures.h"
#include "window_parts.h"

namespace kremnedol {

AntivirusWindow::AntivirusWindow(AntivirusModel& model, const std::filesystem::path& programDir)
    : GameDialog(model, programDir, {"antivirus.jpg", {520, 320}, Frame::Captioned}) {}

void AntivirusWindow::buildControls() {
    animation_ = addLabel(*this, {}, {20, 16, 96, 72}, "Animate1");
    lookLikeValue(*addLabel(*this, {}, {132, 22, 200, 24}, "lbst"), 11);
    auto* bar = new QProgressBar(this);
    bar->setObjectName("pb");
    bar->setRange(0, kScanLength);
    bar->setTextVisible(false);
    bar->setGeometry(132, 56, 320, 18);
    // The counts are short; the attack's date and hour take the wider panel.
    addGroup(*this, QStringLiteral(" Результат "), {20, 100, 190, 140});
    addGroup(*this, QStringLiteral(" Дополнительная информация "), {222, 100, 278, 140});
    const char* results[] = {"lb5", "lb1", "lb2"};
    // The three result labels stack 32 pixels apart, at tops 128, 160 and 192.
    for (int i = 0; i < 3; ++i) {
        lookLikeValue(*addLabel(*this, {}, {34, 128 + 32 * i, 170, 24}, results[i]));
    }
    lookLikeValue(*addLabel(*this, {}, {236, 128, 256, 24}, "lb3"));
    lookLikeValue(*addLabel(*this, {}, {236, 160, 256, 24}, "lb4"));
    addButton(*this, "SpeedButton2", {}, {20, 262, 230, 36});
    addButton(*this, "SpeedButton1", {}, {270, 262, 230, 36})->setDefault(true);
    frameTimer_.setInterval(kFrameMs);
    connect(&frameTimer_, &QTimer::timeout, this, [this] { nextFrame(); });
    bindModel().showWith("Animate1", [this](const ControlView& view) { animate(view.checked); });
}

void AntivirusWindow::showEvent(QShowEvent* event) {
    GameDialog::showEvent(event);
    loadFrames();
    // A running animation already shows its frame; otherwise the first frame is set as a still, so
    // the label is not empty when the window appears.
    if (!frameTimer_.isActive()) animation_->setPixmap(frames_[0]);
}

void AntivirusWindow::loadFrames() {
    // The early return lets showEvent and animate both call this without decoding twice.
    if (!frames_.empty()) return;
    for (int i = 1; i <= AntivirusModel::kAnimationFrames; ++i) {
        const std::string file = "scan" + std::to_string(i) + ".png";
        frames_.push_back(loadPicture(programDir(), file.c_str()));
    }
}

void AntivirusWindow::animate(bool on) {
    // A view that repeats the current state does nothing, so model updates while scanning do not
    // restart the loop.
    if (on == frameTimer_.isActive()) return;
    if (!on) {
        frameTimer_.stop();
        return;
    }
    loadFrames();
    frame_ = 0;
    shownFrames_ = 0;
    animation_->setPixmap(frames_[0]);
    frameTimer_.start();
}

void AntivirusWindow::nextFrame() {
    // The start shows frame 0 and each tick counts one more. With, say, 4 frames and 3 loops,
    // ticks 1 to 11 show frames 1, 2, 3, 0 … 3, and tick 12 stops the timer with the last frame
    // left in place.
    if (++shownFrames_ >= AntivirusModel::kAnimationFrames * AntivirusModel::kAnimationLoops) {
        frameTimer_.stop();
        return;
    }
    // Wraps to 0 after the last frame.
    frame_ = (frame_ + 1) % AntivirusModel::kAnimationFrames;
    animation_->setPixmap(frames_[frame_]);
}

}  // namespace kremnedol
