#pragma once

#include "game_dialog.h"
#include "installation_model.h"

namespace kremnedol {

// TForm4 on screen: the owned systems, the gauge of the installation and its two buttons. It
// stays up until a running installation is done.
class InstallationWindow : public GameDialog {
    Q_OBJECT
public:
    InstallationWindow(InstallationModel& model, const std::filesystem::path& programDir);

protected:
    void buildControls() override;
};

}  // namespace kremnedol
