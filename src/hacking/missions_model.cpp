/*
 * Runs the missions window. On show it draws one offer, and the offer timer types two connection
 * lines; after kOfferTicks it shows the offer and, if a script matches, the accept button.
 * Accepting pays for any software and starts that script's own timer. Each tick of it runs every
 * step due at that count through runStep, which writes to the console and may end the script by a
 * failure, a police catch or the reward. scriptTimers_, scriptTicks_ and missionScripts() are all
 * indexed by script number minus one and must stay aligned.
 */
#include "missions_model.h"

#include <algorithm>
#include <system_error>

#include "host_names.h"
#include "mission_rules.h"
#include "rounding.h"

namespace kremnedol {

namespace {

std::string reputationText(int reputation) {
    return "Твоя репутация - " + std::to_string(reputation);
}

}  // namespace

MissionsModel::MissionsModel(Game& game)
    : WindowModel("TForm18"),
      game_(game),
      random_(game.random.streamFor(windowName())),
      s_(game.state),
      offerTimer_(game.timers, "ftimer", kStepMs, [this] { offerTick(); }) {
    // The error_code form of exists() keeps a bad path from throwing. When the file is absent,
    // shotSound_ stays empty and caught() plays nothing.
    std::error_code ignored;
    const auto shot = game.paths.inProgramDir("shot.wav");
    if (std::filesystem::exists(shot, ignored)) shotSound_ = shot;
    // One timer per script, Timer1 to Timer6, each passing its script number to scriptTick.
    for (int script = 1; script <= 6; ++script) {
        scriptTimers_.push_back(std::make_unique<Timer>(game.timers,
                                                        "Timer" + std::to_string(script), kStepMs,
                                                        [this, script] { scriptTick(script); }));
    }
    bind({.name = "Memo1", .view = [this] { return ControlView{.items = console_.lines()}; }});
    bindText("st", [this] { return reputationText_; });
    bindText("Label1", [this] { return maskingText_; });
    bind({.name = "sbadd",
          // With nothing to accept there is no button to show.
          .view =
              [this] {
                  return ControlView{
                      .text = acceptCaption_, .enabled = acceptEnabled_, .visible = acceptEnabled_};
              },
          .click = [this] { accept(); }});
    bindButton("sbgo", "Смыться", [this] { game_.navigator.close(windowName()); });
}

MissionsModel::~MissionsModel() = default;

bool MissionsModel::scriptRunning() const {
    return std::any_of(scriptTimers_.begin(), scriptTimers_.end(),
                       [](const auto& timer) { return timer->isRunning(); });
}

void MissionsModel::onShow() {
    reputationText_ = reputationText(s_.reputation);
    // The note shows only when maskingProgram is exactly 1.
    maskingText_ = s_.maskingProgram == 1 ? "Есть маскировочная прога!" : "";
    console_.clear();
    acceptCaption_.clear();
    acceptEnabled_ = false;
    // The offer is drawn once per showing, so every reopening of the window draws a new one.
    random_.reseed();
    offer_ = drawOffer(s_, random_);
    softwareCost_ = 0;
    offerTicks_ = 0;
    offerTimer_.start();
}

void MissionsModel::offerTick() {
    ++offerTicks_;
    // The lines appear on ticks 1 and 4. The offer appears on tick kOfferTicks, after which the
    // timer stops.
    if (offerTicks_ == 1) console_.addLine("Connecting to Hacker's homepage...");
    if (offerTicks_ == 4) console_.addLine("Receiving task...");
    if (offerTicks_ >= kOfferTicks) {
        offerTimer_.stop();
        showOffer();
    }
    changed();
}

void MissionsModel::showOffer() {
    const MissionScript* script = scriptForOffer(offer_);
    // Offers with no script show only this line, and the accept button stays hidden.
    if (script == nullptr) {
        console_.addLine("Nothing to do yet!");
        return;
    }
    // The software cost is drawn here: $10 to $14 for paid scripts, 0 for free ones. Only paid
    // scripts show it in the text.
    softwareCost_ = kremnedol::softwareCost(*script, random_);
    console_.addLine(" ");
    std::string text = script->offerText;
    if (script->paidSoftware) text += std::to_string(softwareCost_) + ". Вы согласны?";
    console_.addLine(std::move(text));
    acceptCaption_ = script->acceptCaption;
    acceptEnabled_ = true;
}

void MissionsModel::accept() {
    const MissionScript* script = scriptForOffer(offer_);
    // Ignores clicks that come while no offer is open.
    if (script == nullptr || !acceptEnabled_) return;
    // Without enough money the window closes and nothing is spent: a cost of 12 against $10 ends
    // the visit.
    if (s_.money < softwareCost_) {
        game_.notices.message("Достань немного денег сперва!");
        game_.navigator.close(windowName());
        return;
    }
    s_.money -= softwareCost_;
    // The count is reset before start, so the first tick is 1, which is where every script's
    // Connect step sits.
    scriptTicks_[script->number - 1] = 0;
    scriptTimers_[script->number - 1]->start();
    // Hiding the button keeps the same offer from being started twice.
    acceptCaption_.clear();
    acceptEnabled_ = false;
    changed();
}

void MissionsModel::scriptTick(int number) {
    const MissionScript& script = missionScripts()[number - 1];
    const int tick = ++scriptTicks_[number - 1];
    // All steps due at this tick run, in their listed order.
    for (const ScriptStep& step : script.steps) {
        if (step.tick == tick) runStep(script, step);
    }
    changed();
}

void MissionsModel::runStep(const MissionScript& script, const ScriptStep& step) {
    switch (step.kind) {
        case StepKind::Connect:
            // Each run opens on an empty console.
            console_.clear();
            console_.addLine("Connecting to " + hostName(script.number, random_) +
                             script.connectTail);
            break;
        case StepKind::Say:
            say(step.lines);
            break;
        case StepKind::PersonName:
            console_.addLine(random_.Random(2) == 0 ? "Person name: Mr.Hacker"
                                                    : "Person name: Mr.Lamer");
            console_.addLine("Personal password: ");
            break;
        case StepKind::Mark:
            console_.appendMark(script.mark);
            break;
        case StepKind::Failure:
            // 1 in 5: the draw 0.
            if (random_.Random(5) == 0) {
                say({"Failed!", "Try hacking next time!"});
                // Stopping the timer means no later step of the script runs, and the software
                // money is not returned.
                stopScript(script);
                game_.journal.report(JournalEvent::MissionFailed,
                                     "задание " + std::to_string(script.number) + " сорвалось");
            } else {
                say(step.lines);
            }
            break;
        case StepKind::Police:
            policeCheck(script, step);
            break;
        case StepKind::Reward:
            reward(script, step);
            break;
    }
}

void MissionsModel::say(const std::vector<const char*>& lines) {
    for (const char* line : lines) console_.addLine(line);
}

void MissionsModel::stopScript(const MissionScript& script) {
    scriptTimers_[script.number - 1]->stop();
}

void MissionsModel::policeCheck(const MissionScript& script, const ScriptStep& step) {
    // Caught with chance 1 in the risk number. Masked, with 300 experience and no masking program:
    // 0 + 2 + 2 = 4, so 1 in 4.
    if (random_.Random(riskNumber(step.risk, s_)) == 0) {
        caught(script);
    } else {
        say(step.lines);
    }
}

void MissionsModel::caught(const MissionScript& script) {
    if (!shotSound_.empty()) game_.sound.playEffect(shotSound_);
    console_.addLine("F@#k, Police noticed you! You've been caught!");
    stopScript(script);
    // A catch cuts off the internet by clearing the provider, and takes a fine of $15 to $29.
    s_.providerName.clear();
    s_.providerFee = 0;
    fine_ = random_.Random(15) + 15;
    changed();
    game_.notices.message("Тебя словили, оштрафовали на $" + std::to_string(fine_) +
                          " и отключили от Инета!");
    s_.money -= fine_;
    game_.journal.report(JournalEvent::PoliceCatch, "на задании " + std::to_string(script.number) +
                                                        ": штраф $" + std::to_string(fine_) +
                                                        ", отключили от Инета");
    game_.navigator.close(windowName());
}

void MissionsModel::reward(const MissionScript& script, const ScriptStep& step) {
    console_.clear();
    // Reputation grows first, so experience and pay use the new value. With rep 12 and pay base
    // 40, pay = Random(12) + 6 + 24 + 40, that is $70 to $81, and experience grows by an odd 1 to
    // 23.
    s_.reputation += random_.Random(script.reputationRange) + 1;
    s_.experience += random_.Random(s_.reputation) * 2 + 1;
    pay_ = random_.Random(s_.reputation) + Round(s_.reputation / 2.0) + 2 * s_.reputation +
           script.payBase;
    console_.addLine(step.lines[0]);
    console_.addLine(step.lines[1] + std::to_string(pay_));
    s_.money += pay_;
    // Blocks further missions and records this mission's number, both of which drawOffer reads on
    // the next visit.
    s_.missionsBlocked = true;
    s_.lastMission = script.number;
    game_.journal.report(JournalEvent::MissionDone,
                         "задание " + std::to_string(script.number) + ": $" + std::to_string(pay_));
    reputationText_ = reputationText(s_.reputation);
    stopScript(script);
    changed();
    // Bonuses run after the console and reputation are updated, since they may stop for a
    // question.
    if (script.bonus == Bonus::Login) loginBonus();
    if (script.bonus == Bonus::Antivirus) antivirusBonus();
}

void MissionsModel::loginBonus() {
    // Half the time nothing is found.
    if (random_.Random(2) != 0) return;
    if (!game_.notices.ask("Нашёл",
                           "В добытых файлах ты нашёл чей-то пароль и логин! Взять их себе?")) {
        return;
    }
    // Taking the login connects the player through it with no fee.
    s_.providerName = "чужой логин";
    s_.providerFee = 0;
}

void MissionsModel::antivirusBonus() {
    // AVP's owner only ever finds the top version.
    const int found = s_.antivirusLevel == 4 ? 6 : random_.Random(6) + 1;
    // Offered only if the find beats the current level and the level is below 5. For example,
    // level 2 and a find of 4 raise the level to 4, and a find of 6 is capped at 5.
    if (s_.antivirusLevel >= found || s_.antivirusLevel == 5) return;
    if (!game_.notices.ask("Крутой антивирус!",
                           "Версия добытого антивируса круче твоего! Скопировать её себе?")) {
        return;
    }
    s_.antivirusText = "Хакерский";
    s_.antivirusLevel = std::min(found, 5);
    // The old antivirus's size on disk is replaced by 20.
    s_.diskUsed = s_.diskUsed - s_.antivirusSize + 20;
    s_.antivirusSize = 20;
}

// A script cut short pays nothing and fines nothing.
void MissionsModel::stopActivity() {
    offerTimer_.stop();
    for (auto& timer : scriptTimers_) timer->stop();
    // Resetting the counts makes every script start again from tick 1.
    scriptTicks_.fill(0);
}

}  // namespace kremnedol
