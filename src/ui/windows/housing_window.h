#pragma once

#include <QPixmap>
#include <array>

#include "game_dialog.h"
#include "housing_model.h"

class QLabel;

namespace kremnedol {

// Thouses on screen: the home as it is, and the shop for furniture and houses. It stays open
// beside the main window and has no close box: "Закрыть" closes it.
class HousingWindow : public GameDialog {
    Q_OBJECT
public:
    HousingWindow(HousingModel& model, const std::filesystem::path& programDir);

protected:
    void buildControls() override;

private:
    void buildHomePage(QWidget& page);
    void buildBuyPage(QWidget& page);
    // House pictures are read when first shown, not when the window is made.
    const QPixmap& house(int tier);
    ModelBinder::Sync housePicture(QLabel& picture);

    std::array<QPixmap, kHouseTiers> houses_;
};

}  // namespace kremnedol
