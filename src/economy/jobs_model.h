#pragma once

#include <array>
#include <optional>

#include "game.h"
#include "job_catalogue.h"
#include "model/window_model.h"

namespace kremnedol {

// TForm2, "Устройство на работу": the nine jobs, each open from a level of experience and a house
// tier. Pressing a job selects it at once; "Устроиться" then takes it.
class JobsModel : public WindowModel {
public:
    explicit JobsModel(Game& game);

    std::string caption() const override { return caption_; }

    // The mouse over job button `index` (catalogue order), or off it.
    void mouseEntered(std::size_t index);
    void mouseLeft(std::size_t index);
    // How long the mouse rests on a requirement caption before its hint shows.
    int hintDelayMs() const { return hintDelayMs_; }

    void selectJob(const Job& job);
    void takeJob();

    static constexpr std::uint32_t kHoverColour = 0x00ff00;  // lime
    static constexpr std::uint32_t kRestColour = 0xffff00;   // yellow
    static constexpr int kOpenHintDelayMs = 200;
    static constexpr int kUsualHintDelayMs = 500;

protected:
    void onShow() override;
    // Whenever the window becomes the active one again (after the rank notice, say), the jobs
    // that have opened meanwhile light up.
    void onActivate() override;
    void onClose() override;

private:
    void bindJob(std::size_t index);
    bool opens(const Job& job) const;

    Game& game_;
    GameState& s_;
    std::string caption_;
    std::array<bool, 9> open_{};
    std::optional<std::size_t> hovered_;
    bool takeEnabled_ = false;
    int hintDelayMs_ = kUsualHintDelayMs;
};

}  // namespace kremnedol
