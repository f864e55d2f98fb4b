#pragma once

#include <array>
#include <string>

#include "game.h"
#include "model/window_model.h"
#include "provider_catalogue.h"

namespace kremnedol {

// TForm17 "Выбор провайдера": connect to one of four providers, switch, or disconnect.
class ProvidersModel : public WindowModel {
public:
    explicit ProvidersModel(Game& game);

    std::string caption() const override { return "Выбор провайдера"; }

    void chooseProvider(int index);
    void connect();
    void disconnect();
    int offeredFee(int index) const { return offeredFee_[index]; }

private:
    void onShow() override;
    void bindProvider(int index);

    Game& game_;
    RandomSource& random_;  // this window's chance
    GameState& s_;
    std::array<int, kProviders.size()> offeredFee_{};
    std::array<std::string, kProviders.size()> feeText_;
    std::array<bool, kProviders.size()> tickShown_{};
    int chosen_ = -1;  // the pending choice shown after "к"
    bool connectEnabled_ = false;
    bool disconnectVisible_ = false;
};

}  // namespace kremnedol
