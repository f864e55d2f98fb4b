#pragma once

#include <string>

#include "game.h"
#include "model/window_model.h"
#include "ports/timer.h"

namespace kremnedol {

// TForm8, the BBS options: calling the BBS, and creating, naming and deleting the player's own.
// The window's height and the name box's left edge slide, and both are kept in the game state
// (bbsParamA, bbsParamB) because saved games carry them.
class BbsOptionsModel : public WindowModel {
public:
    static constexpr int kLowHeight = 100;
    static constexpr int kTallHeight = 160;
    static constexpr int kHeightStep = 3;
    static constexpr int kNameOut = 200;
    static constexpr int kNameIn = 40;
    static constexpr int kNameStep = 5;
    static constexpr int kSlideMs = 55;

    explicit BbsOptionsModel(Game& game);

    std::string caption() const override { return "Опции ББС"; }

    void call();
    void createOrDelete();
    void typeName(const std::string& text);
    void fixName();

    bool nameFixed() const { return nameFixed_; }
    int height() const { return s_.bbsParamA; }
    const Timer& slideIn() const { return slideInTimer_; }
    const Timer& slideOut() const { return slideOutTimer_; }

private:
    void onShow() override;
    void stopActivity() override;
    // A loaded game's named BBS keeps its name fixed.
    void onGameLoaded() override;
    void bindControls();
    void slideInTick();
    void slideOutTick();
    bool sliding() const { return slideInTimer_.isRunning() || slideOutTimer_.isRunning(); }

    Game& game_;
    GameState& s_;
    bool nameFixed_ = false;
    Timer slideInTimer_;
    Timer slideOutTimer_;
};

}  // namespace kremnedol
