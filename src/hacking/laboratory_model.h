#pragma once

#include "game.h"
#include "model/window_model.h"
#include "ports/timer.h"

namespace kremnedol {

// TForm15, the secret laboratory: one CD copied per "Старт", read onto the disk and written back
// to a blank, with the drive put to the wear test after each phase. Finished discs join the stock
// when the window closes, however it closes.
class LaboratoryModel : public WindowModel {
public:
    static constexpr int kFullBar = 200;
    static constexpr int kBarStep = 5;
    static constexpr int kFrames = 26;
    static constexpr int kFrameMs = 70;
    static constexpr int kAnimationRounds = 1000;

    explicit LaboratoryModel(Game& game);

    std::string caption() const override { return "Тайная лаборатория"; }

    void start();
    void stop();

    int copiesMade() const { return copiesMade_; }
    const Timer& readingTimer() const { return readTimer_; }
    const Timer& writingTimer() const { return writeTimer_; }
    // The frame of the copy animation on show, 1..26; 0 while it stands still.
    int animationFrame() const { return frame_; }

private:
    void onShow() override;
    void onClose() override;
    void stopActivity() override;
    void bindControls();
    bool writerGone();
    void readTick();
    void writeTick();
    void finishCopy();
    // The drive may break; then the laboratory closes.
    void testDriveWear();
    void animationTick();
    void startAnimation();
    void stopAnimation();
    void clearPhases();
    std::string stockText() const;

    Game& game_;
    RandomSource& random_;  // this window's chance
    GameState& s_;
    int copiesMade_ = 0;
    int pb1_ = 0;
    int pb2_ = 0;
    std::string lb1_;
    std::string lb2_;
    std::string lbrep1_;
    bool copying_ = false;
    int frame_ = 0;
    int framesShown_ = 0;
    Timer readTimer_;
    Timer writeTimer_;
    Timer animation_;
};

}  // namespace kremnedol
