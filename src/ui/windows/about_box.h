#pragma once

#include "about_model.h"
#include "game_dialog.h"

namespace kremnedol {

// TAboutBox on screen: title, version, the makers, and the credits rolling up through a frame.
class AboutBox : public GameDialog {
    Q_OBJECT
public:
    AboutBox(AboutModel& model, const std::filesystem::path& programDir);

protected:
    void buildControls() override;
};

}  // namespace kremnedol
