/*
 * Adapts the WorldWindows calls to the session's models. Each override forwards to the market,
 * internet-choice, BBS, shop or antivirus model held in Models, while the virus attack and the
 * automatic scan open their windows through the navigator.
 */
#pragma once

#include "antivirus_model.h"
#include "bbs_model.h"
#include "hardware_shop_model.h"
#include "internet_choice_model.h"
#include "market_model.h"
#include "ports/navigator.h"
#include "software_shop_model.h"
#include "world_windows.h"

namespace kremnedol {

// The session's windows as the clock, the daily cycle and the main window reach them.
class SessionWorldWindows : public WorldWindows {
public:
    // References only: the session owns the models, so this object must not outlive them.
    struct Models {
        MarketModel& market;
        InternetChoiceModel& internetChoice;
        BbsModel& bbs;
        HardwareShopModel& hardwareShop;
        SoftwareShopModel& softwareShop;
        AntivirusModel& antivirus;
    };
    SessionWorldWindows(Models models, Navigator& navigator) : m_(models), navigator_(navigator) {}

    void setMarketCdPrice(int price) override { m_.market.setPriceBox(price); }
    void setMissionButton(bool enabled) override { m_.internetChoice.setMissionButton(enabled); }
    void setGiveTaskButton(bool enabled) override { m_.internetChoice.setGiveTaskButton(enabled); }
    void revealBbsEnlargeButton() override { m_.bbs.revealEnlargeButton(); }
    void softwareShopHour(int hour, bool shopWindowOpen) override {
        m_.softwareShop.hourPassing(hour, shopWindowOpen);
    }
    void setHardwareShopMoney(int money) override { m_.hardwareShop.setMoneyLine(money); }
    void setSoftwareShopMoney(int money) override { m_.softwareShop.setMoneyLine(money); }
    void setSoftwareFreeSpace(int megabytes) override {
        m_.softwareShop.setFreeSpaceLine(megabytes);
    }
    // Starting the attack here only shows TForm6, modal but without blocking the caller.
    void startVirusAttack() override { navigator_.show("TForm6", Modality::ModalNonBlocking); }
    void startAutomaticScan() override {
        // The scan starts on the model before TForm9 is shown, so the window opens on a running
        // scan.
        m_.antivirus.startScan();
        navigator_.show("TForm9", Modality::ModalNonBlocking);
    }

private:
    Models m_;
    Navigator& navigator_;
};

}  // namespace kremnedol
