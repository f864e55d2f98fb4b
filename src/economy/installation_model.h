#pragma once

#include <optional>
#include <string>

#include "game.h"
#include "model/window_model.h"
#include "ports/timer.h"

namespace kremnedol {

// TForm4, "Чё инсталлируем?": puts an owned system on the disk. The click reserves the new
// system's space and frees the old one's; 80 ticks of 100 ms later the new one is installed.
class InstallationModel : public WindowModel {
public:
    static constexpr int kTicks = 80;

    explicit InstallationModel(Game& game);

    std::string caption() const override { return "Чё инсталлируем?"; }
    void selectSystem(int row);
    void startInstallation();
    bool installing() const { return installTimer_.isRunning(); }
    int progress() const { return gauge_; }
    // An installation under way finishes before the window goes: the old system is gone by then.
    void requestClose() override {
        if (!installing()) close();
    }

protected:
    void onShow() override;
    void stopActivity() override;

private:
    // The space `system` needs, or none after telling the player why it cannot go on.
    std::optional<int> spaceNeeded(const std::string& system);
    void advance();

    Game& game_;
    GameState& s_;
    Timer installTimer_;
    int selected_ = -1;
    int gauge_ = 0;
    bool installEnabled_ = false;
    std::string installingSystem_;
};

}  // namespace kremnedol
