/*
 * Declares the model of the hackers' site window, which holds one offer per opening with its
 * software cost, fine and pay, and a console of mission lines. The model owns one offer timer and
 * a vector of per-script timers; the private tick, step and check methods are what those timers
 * drive, and accept() is the one public action. Views read the state only through the accessors.
 */
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game.h"
#include "mission_console.h"
#include "mission_scripts.h"
#include "model/window_model.h"

namespace kremnedol {

// TForm18 "INTERNET": the hackers' site. Each opening fetches one offer; an accepted mission
// plays out in the console one step per second and may fail, bring the police, or pay.
class MissionsModel : public WindowModel {
public:
    // One console step per timer tick, in milliseconds.
    static constexpr int kStepMs = 1000;
    static constexpr int kOfferTicks = 6;

    explicit MissionsModel(Game& game);
    ~MissionsModel() override;

    std::string caption() const override { return "INTERNET"; }

    void accept();

    int offer() const { return offer_; }
    int softwareCost() const { return softwareCost_; }
    int fine() const { return fine_; }
    int pay() const { return pay_; }
    const std::vector<std::string>& console() const { return console_.lines(); }
    const Timer& offerTimer() const { return offerTimer_; }
    // The timer of script 1..6.
    const Timer& scriptTimer(int script) const { return *scriptTimers_[script - 1]; }
    bool scriptRunning() const;

private:
    void onShow() override;
    void stopActivity() override;
    void offerTick();
    void showOffer();
    void scriptTick(int script);
    void runStep(const MissionScript& script, const ScriptStep& step);
    void stopScript(const MissionScript& script);
    void policeCheck(const MissionScript& script, const ScriptStep& step);
    void caught(const MissionScript& script);
    void reward(const MissionScript& script, const ScriptStep& step);
    void loginBonus();
    void antivirusBonus();
    void say(const std::vector<const char*>& lines);

    Game& game_;
    RandomSource& random_;  // this window's chance
    GameState& s_;
    std::filesystem::path shotSound_;
    MissionConsole console_;
    int offer_ = 0;
    int softwareCost_ = 0;
    int offerTicks_ = 0;
    // One tick counter per script, in the same 1..6 order as scriptTimers_, shifted to 0..5.
    std::array<int, 6> scriptTicks_{};
    int fine_ = 0;
    int pay_ = 0;
    std::string reputationText_;
    std::string maskingText_;
    std::string acceptCaption_;
    bool acceptEnabled_ = false;
    Timer offerTimer_;
    std::vector<std::unique_ptr<Timer>> scriptTimers_;
};

}  // namespace kremnedol
