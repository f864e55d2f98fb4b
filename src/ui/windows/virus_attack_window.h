#pragma once

#include "game_dialog.h"
#include "virus_attack_model.h"

namespace kremnedol {

// TForm6 on screen: on top of everything, without buttons on its caption. It cannot be sent
// away before the player has fought the viruses; then it closes by itself.
class VirusAttackWindow : public GameDialog {
    Q_OBJECT
public:
    VirusAttackWindow(VirusAttackModel& model, const std::filesystem::path& programDir);

    void reject() override;

protected:
    void buildControls() override;
    void closeEvent(QCloseEvent* event) override;

private:
    VirusAttackModel& model_;
};

}  // namespace kremnedol
