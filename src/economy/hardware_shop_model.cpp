/*
 * Builds the hardware shop window from the catalogue: each group box, each part button with its
 * price label, and the money line. A click goes to buy, which loads the sale into shopPrice_,
 * shopNewItem_ and s_.shopCurrentItem, lets task1Execute decide, and reads its answer from
 * shopBought_. Only then are the installed name, the journal, the stock and the part's group
 * fields written. The opening stock draw runs once, in the constructor.
 */
#include "hardware_shop_model.h"

namespace kremnedol {

namespace {
const std::string kWriterBought =
    "Ты купил устройство для записи на CD! Можешь теперь пиратством позаниматься!";
}

HardwareShopModel::HardwareShopModel(Game& game)
    : WindowModel("TForm5"),
      game_(game),
      random_(game.random.streamFor(windowName())),
      s_(game.state) {
    for (const HardwareCategory& category : hardwareCategories())
        bindText(category.box, [&category] { return category.title; });
    for (const HardwarePart& part : hardwareCatalogue()) bindPart(part);
    bindText("stmon", [this] { return moneyLine_; });
    bindButton("sbexit", "Выход", [this] { game_.navigator.close(windowName()); });
    game_.hardwareStock.rollAtOpening(random_, s_);
}

void HardwareShopModel::bindPart(const HardwarePart& part) {
    bind({.name = part.button,
          .view =
              [this, &part] {
                  return ControlView{.text = part.caption,
                                     .enabled = game_.hardwareStock.inStock(part.button)};
              },
          .click = [this, &part] { buy(part); }});
    bindText(std::string("price_") + part.button,
             [&part] { return "- $" + std::to_string(part.price); });
}

void HardwareShopModel::onShow() {
    setMoneyLine(s_.money);
}

void HardwareShopModel::setMoneyLine(int money) {
    moneyLine_ = "Деньги: $" + std::to_string(money);
    changed();
}

void HardwareShopModel::buy(const HardwarePart& part) {
    // This is a reference through the group's member pointer, so assigning to it later renames the
    // installed part in GameState itself.
    std::string& installed = s_.*(part.category->installed);
    shopPrice_ = part.price;
    s_.shopCurrentItem = installed;
    shopNewItem_ = part.caption;
    // The three fields above must be set before this call, because it reads only them.
    task1Execute();
    if (!shopBought_) return;
    game_.notices.message(part.extra == PartExtra::CdWriter ? kWriterBought : "Купил!!!");
    // Example: with $500 and "Pentium 100" installed, buying the $160 processor leaves $340 and
    // this caption as the installed name.
    installed = part.caption;
    game_.journal.report(JournalEvent::PartBought,
                         part.caption + std::string(" за $") + std::to_string(part.price));
    game_.hardwareStock.setInStock(part.button, false);
    part.category->fit(s_, part.value, part.extra);
    setMoneyLine(s_.money);
}

void HardwareShopModel::task1Execute() {
    shopBought_ = false;
    // Money equal to the price is enough: $160 buys a $160 part and leaves $0.
    if (s_.money < shopPrice_) {
        game_.notices.message("Денег нехватает!!!");
    } else if (s_.shopCurrentItem == shopNewItem_) {
        game_.notices.message("Зачем тебе ещё??? (спекулянт?) :)))");
    } else {
        shopBought_ = true;
        s_.money -= shopPrice_;
    }
}

}  // namespace kremnedol
