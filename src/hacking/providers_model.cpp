/*
 * Drives the provider window. Each opening rolls a fresh fee for every provider, marks the
 * provider in use with its tick and the fee actually paid, and clears any pending choice. Choosing
 * a provider only records chosen_. connect() then charges the fee, stores the provider and fee in
 * the game state and sets the next fee date, while disconnect() clears them. Every control reads
 * model fields through bound lambdas, so each change ends with changed().
 */
#include "providers_model.h"

namespace kremnedol {

ProvidersModel::ProvidersModel(Game& game)
    : WindowModel("TForm17"),
      game_(game),
      random_(game.random.streamFor(windowName())),
      s_(game.state) {
    // Each catalogue entry gets its button, fee label and tick bound by index.
    for (int i = 0; i < static_cast<int>(kProviders.size()); ++i) bindProvider(i);
    // The "к" label and the target name show only while a choice is pending.
    bindText("Label3", [this] { return std::string(chosen_ < 0 ? "" : "к"); });
    bindText("lbto",
             [this] { return std::string(chosen_ < 0 ? "" : kProviders[chosen_].caption); });
    bind(
        {.name = "sbcon",
         .view = [this] { return ControlView{.text = "Подключиться", .enabled = connectEnabled_}; },
         .click = [this] { connect(); }});
    bind({.name = "sbotkl",
          .view =
              [this] { return ControlView{.text = "Отключиться", .visible = disconnectVisible_}; },
          .click = [this] { disconnect(); }});
    bindButton("SpeedButton1", "", [this] { game_.navigator.close(windowName()); });
}

void ProvidersModel::bindProvider(int index) {
    const ProviderEntry& entry = kProviders[index];
    // The index is captured by value, so each lambda keeps its own provider.
    bindButton(entry.button, entry.caption, [this, index] { chooseProvider(index); });
    bindText(entry.feeLabel, [this, index] { return feeText_[index]; });
    bind({.name = entry.tick,
          .view = [this, index] { return ControlView{.visible = tickShown_[index]}; }});
}

namespace {
std::string feeText(int fee) {
    return std::to_string(fee) + " $/месяц";
}
}  // namespace

void ProvidersModel::onShow() {
    disconnectVisible_ = !s_.providerName.empty();
    for (int i = 0; i < static_cast<int>(kProviders.size()); ++i) {
        // For example, a draw of 7 gives a $37 offer.
        offeredFee_[i] = random_.Random(kProviderFeeSpread) + kProviderFeeBase;
        tickShown_[i] = s_.providerName == kProviders[i].caption;
        // The provider in use shows what the player actually pays, not today's offer.
        feeText_[i] = feeText(tickShown_[i] ? s_.providerFee : offeredFee_[i]);
    }
    chosen_ = -1;
    connectEnabled_ = false;
}

void ProvidersModel::chooseProvider(int index) {
    // A pending choice hides the disconnect button until it is connected or the window reopens.
    disconnectVisible_ = false;
    chosen_ = index;
    connectEnabled_ = true;
    changed();
}

void ProvidersModel::connect() {
    if (chosen_ < 0) return;
    // Picking the provider already in use charges nothing and only disables the connect button.
    if (s_.providerName == kProviders[chosen_].caption) {
        connectEnabled_ = false;
        changed();
        return;
    }
    // Name and fee are stored before the money check, so the failure path below must clear them
    // again.
    s_.providerName = kProviders[chosen_].caption;
    s_.providerFee = offeredFee_[chosen_];
    if (s_.money < s_.providerFee) {
        game_.notices.message("Денег мало!");
        // The old connection is gone as well: the player asked to leave it.
        s_.providerName.clear();
        s_.providerFee = 0;
        changed();
        return;
    }
    s_.money -= s_.providerFee;
    tickShown_.fill(false);
    tickShown_[chosen_] = true;
    chosen_ = -1;
    connectEnabled_ = false;
    disconnectVisible_ = true;
    // The next fee falls 31 days from today.
    s_.nextInternetFeeDate = s_.currentDate + kProviderFeeDays;
    changed();
}

void ProvidersModel::disconnect() {
    s_.providerName.clear();
    s_.providerFee = 0;
    tickShown_.fill(false);
    disconnectVisible_ = false;
    changed();
}

}  // namespace kremnedol
