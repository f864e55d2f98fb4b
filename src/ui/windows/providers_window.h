#pragma once

#include "game_dialog.h"
#include "picture.h"
#include "providers_model.h"

namespace kremnedol {

// TForm17 on screen: four providers with their fees and a tick at the one in use.
class ProvidersWindow : public GameDialog {
    Q_OBJECT
public:
    ProvidersWindow(ProvidersModel& model, const std::filesystem::path& programDir);

protected:
    void buildControls() override;
    void showEvent(QShowEvent* event) override;

private:
    Picture tick_;  // decoded when the window first shows
};

}  // namespace kremnedol
