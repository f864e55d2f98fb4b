#pragma once

#include "game_dialog.h"
#include "market_model.h"

namespace kremnedol {

// TForm16 on screen: the stall with its discs, the people walking up from the right, the speech
// bubble over the stall and the price box.
class MarketWindow : public GameDialog {
    Q_OBJECT
public:
    MarketWindow(MarketModel& model, const std::filesystem::path& programDir);

protected:
    void buildControls() override;
};

}  // namespace kremnedol
