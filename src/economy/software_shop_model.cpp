/*
 * Drives the software shop window. The constructor binds each catalogue list, the text lines and
 * the two buttons to model state, and a timer reveals the lists shortly after the window opens in
 * trading hours. Selecting a row builds a SoftwareOffer with the price and size of that moment,
 * and buy hands it to SoftwarePurchase, then refreshes the money and free space lines. The clock
 * calls hourPassing to hide the lists at night and restart the timer in the morning. listed_ holds
 * the shown count of each list and only ever grows.
 */
#include "software_shop_model.h"

#include "text/money_text.h"

namespace kremnedol {

namespace {
const std::string kShopHours = "Магазин работает с 9.00 до 23.00!";
constexpr int kOpeningHour = 9;
constexpr int kClosingHour = 23;
}  // namespace

SoftwareShopModel::SoftwareShopModel(Game& game)
    : WindowModel("TForm3"),
      game_(game),
      s_(game.state),
      purchase_(game, game.random.streamFor(windowName())),
      expandTimer_(game.timers, "Timer1", 100, [this] { expand(); }) {
    for (const SoftwareList& list : softwareLists()) {
        // Starts each list with its unconditional titles; onShow appends conditional ones.
        listed_[index(list.group)] = initiallyListed(list);
        bindList(list);
    }
    bindText("Label7", [this] { return hoursText_; });
    bindText("Label9", [this] { return priceText_; });
    bindText("stssp", [this] { return sizeText_; });
    bindText("lbmon", [this] { return moneyLine_; });
    bindText("stfree", [this] { return freeSpaceLine_; });
    bind({.name = "sbbuy",
          .view = [this] { return ControlView{.text = "Покупаю!", .enabled = buyEnabled_}; },
          .click = [this] { buy(); }});
    bindButton("sbexit", "Выход", [this] { game_.navigator.close(windowName()); });
}

void SoftwareShopModel::bindList(const SoftwareList& list) {
    // The lambdas keep references to the static catalogue entries that softwareLists returns.
    bindText(list.headingLabel, [&list] { return list.heading; });
    bind({.name = list.list,
          .view =
              [this, &list] {
                  // The list is hidden until expand; position -1 shows no selection, and only the
                  // list holding the offer marks a row.
                  ControlView view{.visible = expanded_, .position = -1};
                  for (int i = 0; i < listed(list.group); ++i)
                      view.items.emplace_back(list.titles[i].name);
                  if (offer_ && offer_->list == &list) view.position = offer_->position;
                  return view;
              },
          .select = [this, &list](int row) { selectTitle(list.group, row); }});
}

void SoftwareShopModel::onShow() {
    clearOffer();
    s_.softShopOpen = true;
    moneyLine_ = "Деньги: $" + std::to_string(s_.money);
    freeSpaceLine_ = std::to_string(s_.hddSize - s_.diskUsed) + " Mb";
    buyEnabled_ = false;
    growLists();
    // At hour 8 or 24 the hours notice shows and the timer is not started, so the lists stay
    // hidden.
    if (s_.hour < kOpeningHour || s_.hour > kClosingHour) {
        hoursText_ = kShopHours;
    } else {
        hoursText_.clear();
        expandTimer_.start();
    }
}

void SoftwareShopModel::stopActivity() {
    expandTimer_.stop();
    expanded_ = false;
}

void SoftwareShopModel::onClose() {
    s_.softShopOpen = false;
    clearOffer();
}

// A title no longer on offer shows neither its price nor its size.
void SoftwareShopModel::clearOffer() {
    offer_.reset();
    priceText_.clear();
    sizeText_.clear();
}

// Each title's condition includes the length of its list, so a title can only follow the one
// before it, and several can follow one another at one showing.
void SoftwareShopModel::growLists() {
    for (const SoftwareList& list : softwareLists()) {
        int& count = listed_[index(list.group)];
        while (count < static_cast<int>(list.titles.size()) && list.titles[count].listed(s_))
            ++count;
    }
}

void SoftwareShopModel::expand() {
    expanded_ = true;
    expandTimer_.stop();
    changed();
}

void SoftwareShopModel::selectTitle(SoftwareGroup group, int row) {
    // Ignores clicks while the lists are hidden and rows beyond the listed count.
    if (!expanded_ || row < 0 || row >= listed(group)) return;
    const SoftwareList& list = softwareList(group);
    offer_ = SoftwareOffer{.list = &list,
                           .position = row,
                           .price = list.price(s_, row),
                           .size = list.titles[row].size};
    buyEnabled_ = true;
    priceText_ = dollars(offer_->price);
    sizeText_ = std::to_string(offer_->size) + " Mb";
}

void SoftwareShopModel::buy() {
    if (!offer_) return;
    // A successful buy disables the button until the next selection; a refused one leaves it
    // enabled.
    if (purchase_.buy(*offer_)) buyEnabled_ = false;
    // The player sees what he paid at once, also when the protection was refused.
    setMoneyLine(s_.money);
    setFreeSpaceLine(s_.hddSize - s_.diskUsed);
}

void SoftwareShopModel::hourPassing(int hour, bool shopWindowOpen) {
    // At night only an expanded shop is closed; a shop already hidden is left alone.
    if ((hour > kClosingHour || hour < kOpeningHour) && expanded_) closeForTheNight();
    // From hour 8 on, with the window open, the timer restarts; the clock advances the hour after
    // this call, so passing hour 8 opens the shop for 9.
    if (hour >= kOpeningHour - 1 && shopWindowOpen) {
        if (!expandTimer_.isRunning())
            expandTimer_.start();  // a timer already counting keeps its count
        hoursText_.clear();
    }
    changed();
}

void SoftwareShopModel::closeForTheNight() {
    expanded_ = false;
    hoursText_ = kShopHours;
    buyEnabled_ = false;
    clearOffer();
}

void SoftwareShopModel::setMoneyLine(int money) {
    moneyLine_ = "Деньги: $" + std::to_string(money);
    changed();
}

void SoftwareShopModel::setFreeSpaceLine(int megabytes) {
    freeSpaceLine_ = std::to_string(megabytes) + " Mb";
    changed();
}

}  // namespace kremnedol
