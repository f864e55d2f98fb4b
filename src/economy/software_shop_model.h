#pragma once

#include <array>
#include <optional>
#include <string>

#include "game.h"
#include "model/window_model.h"
#include "ports/timer.h"
#include "software_purchase.h"

namespace kremnedol {

// TForm3, "Чё покупаем?": four lists that grow as the machine, the system and the calendar
// allow, open for trade from 9 to 23 o'clock. Not modal: the clock runs while it is open.
class SoftwareShopModel : public WindowModel {
public:
    explicit SoftwareShopModel(Game& game);

    std::string caption() const override { return "Чё покупаем?"; }
    void selectTitle(SoftwareGroup group, int row);
    void buy();
    // The clock's two steps, before it advances the hour.
    void hourPassing(int hour, bool shopWindowOpen);
    void setMoneyLine(int money);
    void setFreeSpaceLine(int megabytes);

    int listed(SoftwareGroup group) const { return listed_[index(group)]; }
    bool listsExpanded() const { return expanded_; }

protected:
    void onShow() override;
    void onClose() override;
    void stopActivity() override;

private:
    static std::size_t index(SoftwareGroup group) { return static_cast<std::size_t>(group); }
    void bindList(const SoftwareList& list);
    void growLists();
    void closeForTheNight();
    void clearOffer();
    void expand();

    Game& game_;
    GameState& s_;
    SoftwarePurchase purchase_;
    Timer expandTimer_;
    std::array<int, 4> listed_{};
    bool expanded_ = false;
    bool buyEnabled_ = false;
    std::optional<SoftwareOffer> offer_;
    std::string hoursText_;
    std::string priceText_;
    std::string sizeText_;
    std::string moneyLine_;
    std::string freeSpaceLine_;
};

}  // namespace kremnedol
