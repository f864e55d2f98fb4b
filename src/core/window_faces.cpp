#include "window_faces.h"

namespace kremnedol {

namespace {
const std::string kShopHours = "Магазин работает с 9.00 до 23.00!";
}

void WindowFaces::softwareShopHour(int hour, bool shopWindowOpen) {
    if ((hour > 23 || hour < 9) && softwareListsOpen) {
        softwareListsOpen = false;
        softwareClosedText = kShopHours;
        softwareBuyEnabled = false;
    }
    if (hour >= 8 && shopWindowOpen) {
        softwareReopening = true;
        softwareClosedText.clear();
    }
}

void WindowFaces::setShopMoney(int money) {
    softwareMoneyLabel = "Деньги: $" + std::to_string(money);
    hardwareMoneyLabel = softwareMoneyLabel;
}

void WindowFaces::setSoftwareFreeSpace(int megabytes) {
    softwareFreeSpaceLabel = std::to_string(megabytes) + " Mb";
}

void WindowFaces::startVirusAttack() {
    navigator_.show("TForm6", Modality::Modeless);
}

void WindowFaces::startAutomaticScan() {
    if (pressScanStart) pressScanStart();
    navigator_.show("TForm9", Modality::Modal);
}

}  // namespace kremnedol
