/*
 * Runs the BBS options window, whose buttons call the BBS or create or delete the player's own.
 * Creating starts slideInTimer_, which raises the height (bbsParamA) to kTallHeight and then moves
 * the name box (bbsParamB) in to kNameIn. Deleting clears the name and runs the reverse, lowering
 * the height only once the box is out, and clears bbsCreated at the very end. The box takes text
 * only while in place and before OK fixes the name.
 */
#include "bbs_options_model.h"

#include <algorithm>

namespace kremnedol {

namespace {

// A name of one to ten blanks is no name at all: it creates nothing.
bool onlyFewBlanks(const std::string& text) {
    // Example: three blanks are no name, but eleven blanks count as one.
    return !text.empty() && text.size() <= 10 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

}  // namespace

BbsOptionsModel::BbsOptionsModel(Game& game)
    : WindowModel("TForm8"),
      game_(game),
      s_(game.state),
      slideInTimer_(game.timers, "Timer1", kSlideMs, [this] { slideInTick(); }),
      slideOutTimer_(game.timers, "Timer2", kSlideMs, [this] { slideOutTick(); }) {
    bindControls();
}

void BbsOptionsModel::bindControls() {
    bindButton("sbcall", "Звонить", [this] { call(); });
    bind({.name = "sbmake",
          .view =
              [this] {
                  return ControlView{.text = s_.bbsCreated ? "Грохнуть" : "Создать",
                                     .enabled = !sliding()};
              },
          .click = [this] { createOrDelete(); }});
    bind({.name = "bbsname",
          .view = [this] { return ControlView{.text = "Имя бисы", .position = s_.bbsParamB}; }});
    bind({.name = "Edit1",
          .view =
              [this] {
                  // The box is editable only at its final position and not while it slides out.
                  const bool inPlace = s_.bbsParamB == kNameIn && !slideOutTimer_.isRunning();
                  return ControlView{.text = s_.bbsName, .enabled = inPlace && !nameFixed_};
              },
          .edit = [this](const std::string& text) { typeName(text); }});
    bind({.name = "bbok",
          .view = [this] { return ControlView{.text = "OK", .checked = nameFixed_}; },
          .click = [this] { fixName(); }});
    bindButton("sbexit", "В\nы\nх\nо\nд", [this] { game_.navigator.close(windowName()); });
}

void BbsOptionsModel::onShow() {
    if (!s_.bbsCreated) {
        // With no BBS created, any slide state left over snaps back to low and out.
        s_.bbsParamA = kLowHeight;
        s_.bbsParamB = kNameOut;
    } else if (!sliding()) {
        // An own BBS always shows its name box, whatever positions an old save carried.
        s_.bbsParamA = kTallHeight;
        s_.bbsParamB = kNameIn;
    }
}

void BbsOptionsModel::call() {
    // Opens TForm7 modally, then closes this options window.
    game_.navigator.show("TForm7", Modality::Modal);
    game_.navigator.close(windowName());
}

void BbsOptionsModel::createOrDelete() {
    if (s_.bbsCreated) {
        nameFixed_ = false;
        s_.bbsName.clear();
        slideOutTimer_.start();
    } else {
        slideInTimer_.start();
    }
}

void BbsOptionsModel::typeName(const std::string& text) {
    s_.bbsName = text;
    // Once set, bbsCreated stays true even if the name is later edited back to blanks.
    if (!onlyFewBlanks(text)) s_.bbsCreated = true;
}

void BbsOptionsModel::fixName() {
    // OK fixes only a created BBS's name, so the box stays editable until a real name has been
    // typed.
    if (s_.bbsCreated) nameFixed_ = true;
}

void BbsOptionsModel::stopActivity() {
    slideInTimer_.stop();
    slideOutTimer_.stop();
}

void BbsOptionsModel::onGameLoaded() {
    nameFixed_ = !s_.bbsName.empty();
}

void BbsOptionsModel::slideInTick() {
    if (s_.bbsParamA < kTallHeight) {
        // Example: from 100 in steps of 3 the height reaches 160 after 20 ticks; the name box then
        // needs 32 ticks to go from 200 to 40.
        s_.bbsParamA = std::min(s_.bbsParamA + kHeightStep, kTallHeight);
    } else if (s_.bbsParamB > kNameIn) {
        s_.bbsParamB = std::max(s_.bbsParamB - kNameStep, kNameIn);
    } else {
        slideInTimer_.stop();
    }
    changed();
}

void BbsOptionsModel::slideOutTick() {
    if (s_.bbsParamB < kNameOut) {
        s_.bbsParamB = std::min(s_.bbsParamB + kNameStep, kNameOut);
    } else if (s_.bbsParamA > kLowHeight) {
        s_.bbsParamA = std::max(s_.bbsParamA - kHeightStep, kLowHeight);
    } else {
        slideOutTimer_.stop();
        // Cleared only after both the box and the height are back, so sbmake reads "Создать" again
        // only then.
        s_.bbsCreated = false;
    }
    changed();
}

}  // namespace kremnedol
