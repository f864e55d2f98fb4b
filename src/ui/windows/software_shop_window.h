#pragma once

#include "game_dialog.h"
#include "software_shop_model.h"

namespace kremnedol {

// TForm3 on screen: four lists side by side, the selected title's price and size, the money
// and the free space.
class SoftwareShopWindow : public GameDialog {
    Q_OBJECT
public:
    SoftwareShopWindow(SoftwareShopModel& model, const std::filesystem::path& programDir);

protected:
    void buildControls() override;
};

}  // namespace kremnedol
