#pragma once

#include "game_dialog.h"
#include "hardware_shop_model.h"

namespace kremnedol {

// TForm5 on screen: the six groups of parts with their prices, the money line and the way out.
class HardwareShopWindow : public GameDialog {
    Q_OBJECT
public:
    HardwareShopWindow(HardwareShopModel& model, const std::filesystem::path& programDir);

protected:
    void buildControls() override;
};

}  // namespace kremnedol
