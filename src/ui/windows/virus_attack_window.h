#pragma once

#include "game_dialog.h"
#include "virus_attack_model.h"

namespace kremnedol {

// TForm6 on screen: on top of everything, without buttons on its caption. Its model refuses to
// let it go before the player has fought the viruses; then it closes by itself.
class VirusAttackWindow : public GameDialog {
    Q_OBJECT
public:
    VirusAttackWindow(VirusAttackModel& model, const std::filesystem::path& programDir);

protected:
    void buildControls() override;
    // Minimised, the attack would be out of sight while the clock stands still: it comes back.
    void changeEvent(QEvent* event) override;
};

}  // namespace kremnedol
