/*
 * Runs a script of UI actions line by line against the session's windows. play drives playWhile,
 * which reads and numbers lines and hands each parsed action to perform; perform finds the name in
 * the command table, checks the words and free text, then calls the member the table names. Acting
 * commands pass reachableWindow, control and requireUsable first, while reading commands only need
 * the window to exist. showWindow can nest another playWhile, so a blocking modal window consumes
 * the following lines before the command that opened it returns, and every failure throws
 * ScriptError with the action's line.
 */
#include "sim/script_player.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <sstream>

#include "game_state_fields.h"

namespace kremnedol::sim {

namespace {

std::string yesNo(bool value) {
    return value ? "true" : "false";
}

std::string joinedRows(const std::vector<std::string>& rows) {
    std::string joined;
    for (const std::string& row : rows) {
        if (!joined.empty()) joined += " | ";
        joined += oneLine(row);
    }
    return joined;
}

// What each reading action prints of a control.
struct Reading {
    const char* action;
    std::string (*format)(const ControlView&);
};

// print finds its formatter here by the action's name without checking for a miss, so each command
// routed to print in commands() needs an entry of the same name.
const Reading kReadings[] = {
    {"text", [](const ControlView& v) { return oneLine(v.text); }},
    {"enabled", [](const ControlView& v) { return yesNo(v.enabled); }},
    {"visible", [](const ControlView& v) { return yesNo(v.visible); }},
    {"checked", [](const ControlView& v) { return yesNo(v.checked); }},
    {"position", [](const ControlView& v) { return std::to_string(v.position); }},
    {"items", [](const ControlView& v) { return joinedRows(v.items); }},
};

}  // namespace

// An action's name, the words it takes, whether free text follows them (and must not be empty)
// and what it does.
struct ScriptPlayer::Command {
    enum class Text { None, Optional, Required };
    const char* name;
    const char* usage;
    std::size_t words;
    Text text;
    void (ScriptPlayer::*run)(const ScriptAction&);
};

const std::vector<ScriptPlayer::Command>& ScriptPlayer::commands() {
    using T = Command::Text;
    // Built once on first use; perform searches it in order, so with a duplicate name the first
    // entry wins. words is how many words takeWords must find; text says whether the rest of the
    // line must be empty (None), may be anything (Optional) or must not be empty (Required).
    static const std::vector<Command> kCommands = {
        {"click", "click WINDOW CONTROL", 2, T::None, &ScriptPlayer::click},
        {"doubleclick", "doubleclick WINDOW CONTROL", 2, T::None, &ScriptPlayer::doubleClick},
        {"select", "select WINDOW LIST ROW", 3, T::None, &ScriptPlayer::select},
        {"type", "type WINDOW CONTROL TEXT", 2, T::Optional, &ScriptPlayer::type},
        {"key", "key WINDOW CHARACTERS", 1, T::Required, &ScriptPlayer::key},
        {"close", "close WINDOW", 1, T::None, &ScriptPlayer::close},
        {"wait", "wait MS", 1, T::None, &ScriptPlayer::wait},
        {"hours", "hours N", 1, T::None, &ScriptPlayer::hours},
        {"answer", "answer yes|no", 1, T::None, &ScriptPlayer::answer},
        {"choose", "choose PATH", 0, T::Required, &ScriptPlayer::choose},
        {"input", "input TEXT", 0, T::Optional, &ScriptPlayer::input},
        {"text", "text WINDOW CONTROL", 2, T::None, &ScriptPlayer::print},
        {"enabled", "enabled WINDOW CONTROL", 2, T::None, &ScriptPlayer::print},
        {"visible", "visible WINDOW CONTROL", 2, T::None, &ScriptPlayer::print},
        {"checked", "checked WINDOW CONTROL", 2, T::None, &ScriptPlayer::print},
        {"position", "position WINDOW CONTROL", 2, T::None, &ScriptPlayer::print},
        {"items", "items WINDOW CONTROL", 2, T::None, &ScriptPlayer::print},
        {"showing", "showing WINDOW", 1, T::None, &ScriptPlayer::showing},
        {"dump", "dump", 0, T::None, &ScriptPlayer::dump},
        {"draws", "draws N [N...]", 0, T::Required, &ScriptPlayer::queueDraws},
    };
    return kCommands;
}

ScriptPlayer::ScriptPlayer(ScriptStage stage, LineSource& script)
    : stage_(std::move(stage)), script_(script) {}

void ScriptPlayer::play() {
    playWhile([] { return true; });
    // Draws queued by the script but never consumed fail the run, reported on the last played
    // action's line; a quitting game is exempt.
    if (const std::size_t left = stage_.draws.waiting(); left > 0 && !stage_.application.quitting) {
        fail(std::to_string(left) + " queued draw(s) were never taken");
    }
}

void ScriptPlayer::playWhile(const std::function<bool()>& going) {
    // going and quitting are checked before each line, so a nested loop stops as soon as its
    // window closes or the game quits, and the outer loop goes on from the next line.
    while (going() && !stage_.application.quitting) {
        const auto line = script_.nextLine();
        if (!line) return;
        // Blank and comment lines are counted too, so the numbers in errors match the script file.
        ++lineNumber_;
        if (auto action = readAction(lineNumber_, *line)) perform(*action);
    }
}

void ScriptPlayer::perform(ScriptAction& action) {
    const auto& all = commands();
    const auto command = std::find_if(all.begin(), all.end(),
                                      [&](const Command& c) { return c.name == action.name; });
    if (command == all.end())
        throw ScriptError(action.line, "unknown action '" + action.name + "'");
    const bool wordsFit = takeWords(action, command->words);
    // Optional always fits; None fits only an empty rest and Required only a non-empty one. E.g.
    // "close main extra": takeWords takes "main", the rest "extra" is not empty, so it fails with
    // "expected: close WINDOW".
    const bool textFits = command->text == Command::Text::Optional ||
                          (command->text == Command::Text::None) == action.rest.empty();
    if (!wordsFit || !textFits) {
        throw ScriptError(action.line, std::string("expected: ") + command->usage);
    }
    // Set before the call so that fail inside the command, and a misfit reported by the draws
    // afterwards, name this action's line.
    actionLine_ = action.line;
    (this->*command->run)(action);
    if (const auto misfit = stage_.draws.takeMisfit()) fail(*misfit);
}

void ScriptPlayer::fail(const std::string& message) const {
    throw ScriptError(actionLine_, message);
}

// A modal window plays the script's lines until it closes; one that does not block goes on top
// of the others and the lines go on where they were.
void ScriptPlayer::showWindow(std::string_view name, Modality modality) {
    WindowModel* shown = stage_.session.window(name);
    // Unknown names and windows already showing are ignored, so showing a window twice never nests
    // a second loop.
    if (!shown || shown->isShowing()) return;
    shown->show();
    if (modality == Modality::Modeless) return;
    // Windows that closed meanwhile are dropped before the new one is pushed, keeping modal_
    // ordered bottom to top with the newest last.
    std::erase_if(modal_, [](const WindowModel* w) { return !w->isShowing(); });
    modal_.push_back(shown);
    if (modality == Modality::ModalNonBlocking) return;
    // Returns when the window closes, the script ends or the game quits.
    playWhile([shown] { return shown->isShowing(); });
    std::erase(modal_, shown);
    // As on screen, the window beneath becomes the active one again.
    const auto beneath = std::find_if(modal_.rbegin(), modal_.rend(),
                                      [](const WindowModel* w) { return w->isShowing(); });
    beneath != modal_.rend() ? (*beneath)->activate() : stage_.session.main.activate();
}

void ScriptPlayer::closeWindow(std::string_view name) {
    // Unlike the close action this skips the reachability check and ignores an unknown name
    // without failing.
    if (WindowModel* closing = stage_.session.window(name)) closing->requestClose();
}

WindowModel& ScriptPlayer::window(const std::string& name) const {
    WindowModel* found = stage_.session.window(name);
    if (!found) fail("unknown window '" + name + "'");
    return *found;
}

const WindowModel* ScriptPlayer::topModal() const {
    // Searching from the back skips entries that closed but stay in modal_ until the next
    // showWindow prunes them.
    const auto top = std::find_if(modal_.rbegin(), modal_.rend(),
                                  [](const WindowModel* w) { return w->isShowing(); });
    return top == modal_.rend() ? nullptr : *top;
}

WindowModel& ScriptPlayer::reachableWindow(const std::string& name) const {
    WindowModel& found = window(name);
    if (!found.isShowing()) fail(name + " is not open");
    // E.g. main is open while a blocking dialog is on top: any action aimed at main fails with
    // "main is behind the modal window" followed by the dialog's name.
    if (const WindowModel* top = topModal(); top && top != &found) {
        fail(name + " is behind the modal window " + top->windowName());
    }
    return found;
}

const ControlBinding& ScriptPlayer::control(const WindowModel& window,
                                            const std::string& name) const {
    const auto& all = window.controls();
    const auto found = std::find_if(all.begin(), all.end(),
                                    [&](const ControlBinding& c) { return c.name == name; });
    if (found == all.end()) fail(window.windowName() + " has no control '" + name + "'");
    return *found;
}

void ScriptPlayer::requireUsable(const WindowModel& window, const ControlBinding& control,
                                 bool hasCommand, const char* verb) const {
    const std::string what = window.windowName() + "." + control.name;
    if (!hasCommand) fail(what + " cannot be " + verb);
    const auto state = [](const ControlBinding& c) -> const char* {
        // A control without a view function reads as a default ControlView.
        const ControlView view = c.view ? c.view() : ControlView{};
        // Hidden is reported before disabled.
        return !view.visible ? "hidden" : !view.enabled ? "disabled" : nullptr;
    };
    if (const char* refusal = state(control)) fail(what + " is " + refusal);
    // Follows the chain of `within` names to the enclosing controls of the same window; each must
    // be visible and enabled too, and an unknown name on the chain fails through control().
    for (const ControlBinding* popup = &control; !popup->within.empty();) {
        popup = &this->control(window, popup->within);
        if (const char* refusal = state(*popup)) {
            fail(what + " is out of reach: " + popup->name + " is " + refusal);
        }
    }
}

ControlView ScriptPlayer::viewOf(const WindowModel& window, const std::string& name) const {
    // The window's own name reads the window itself; any other name must be a listed control, so a
    // mistyped name fails with a clear message before the view is asked for.
    if (name != window.windowName()) control(window, name);
    const auto view = window.control(name);
    if (!view) fail(window.windowName() + "." + name + " shows nothing");
    return *view;
}

long long ScriptPlayer::number(const std::string& word, long long least) const {
    long long value = 0;
    const char* end = word.data() + word.size();
    // The whole word must be decimal digits with an optional leading minus; a plus sign, spaces,
    // trailing text or a value beyond long long all fail.
    const auto [ptr, error] = std::from_chars(word.data(), end, value);
    if (error != std::errc() || ptr != end) fail("'" + word + "' is not a number");
    if (value < least) fail(word + " is less than " + std::to_string(least));
    return value;
}

void ScriptPlayer::click(const ScriptAction& action) {
    WindowModel& target = reachableWindow(action.words[0]);
    const ControlBinding& button = control(target, action.words[1]);
    requireUsable(target, button, static_cast<bool>(button.click), "clicked");
    target.click(button.name);
}

void ScriptPlayer::doubleClick(const ScriptAction& action) {
    WindowModel& target = reachableWindow(action.words[0]);
    const ControlBinding& item = control(target, action.words[1]);
    requireUsable(target, item, static_cast<bool>(item.doubleClick), "double-clicked");
    target.doubleClick(item.name);
}

// A row of a list, counted from 0, or the value a slider is moved to.
void ScriptPlayer::select(const ScriptAction& action) {
    WindowModel& target = reachableWindow(action.words[0]);
    const ControlBinding& list = control(target, action.words[1]);
    requireUsable(target, list, static_cast<bool>(list.select), "selected in");
    const long long row = number(action.words[2], 0);
    // Lists bound the row by their item count; a control with no items, such as a slider, takes
    // any value of at least 0. E.g. with 3 rows, row 3 fails with "has 3 rows".
    const auto rows = viewOf(target, list.name).items.size();
    if (rows > 0 && static_cast<std::size_t>(row) >= rows) {
        fail(target.windowName() + "." + list.name + " has " + std::to_string(rows) + " rows");
    }
    target.select(list.name, static_cast<int>(row));
}

void ScriptPlayer::type(const ScriptAction& action) {
    WindowModel& target = reachableWindow(action.words[0]);
    const ControlBinding& box = control(target, action.words[1]);
    requireUsable(target, box, static_cast<bool>(box.edit), "typed into");
    // rest keeps its inner spaces and may be empty.
    target.edit(box.name, action.rest);
}

void ScriptPlayer::key(const ScriptAction& action) {
    WindowModel& target = reachableWindow(action.words[0]);
    // Only the window is asked whether it takes keys; each decoded code point is then sent to it
    // in order.
    if (!target.takesKeys()) fail(target.windowName() + " takes no keys");
    const auto keys = decodeUtf8(action.rest);
    if (!keys) fail("the keys are not UTF-8 text");
    for (const char32_t typed : *keys) target.key(typed);
}

void ScriptPlayer::close(const ScriptAction& action) {
    reachableWindow(action.words[0]).requestClose();
}

void ScriptPlayer::wait(const ScriptAction& action) {
    // Virtual milliseconds, at least 0.
    stage_.timers.advance(number(action.words[0], 0));
}

// Clock periods, tick by tick while the clock runs; while it stands the time passes all the same.
void ScriptPlayer::hours(const ScriptAction& action) {
    const Timer& clock = stage_.session.main.clock();
    for (long long hour = number(action.words[0], 0); hour > 0 && !stage_.application.quitting;
         --hour) {
        // When no tick comes, one clock interval of time passes instead; the loop also stops early
        // once the game quits.
        if (!stage_.timers.advanceToNextTick(clock)) stage_.timers.advance(clock.interval());
    }
}

void ScriptPlayer::answer(const ScriptAction& action) {
    const std::string& choice = action.words[0];
    if (choice != "yes" && choice != "no") fail("expected: answer yes|no");
    // Words after yes or no are rejected by perform, since answer takes no free text.
    stage_.notices.answerFromNowOn(choice == "yes");
}

void ScriptPlayer::choose(const ScriptAction& action) {
    const std::filesystem::path file(action.rest);
    // Relative paths are resolved against the stage's folder; the text as written is passed along
    // as well.
    stage_.notices.chooseNext(file.is_absolute() ? file : stage_.folder / file, action.rest);
}

void ScriptPlayer::input(const ScriptAction& action) {
    stage_.notices.replyNext(action.rest);
}

void ScriptPlayer::print(const ScriptAction& action) {
    // Reading actions use window(), not reachableWindow(), so they also read hidden windows and
    // windows behind a modal one. Output looks like "enabled: main.ok=false".
    const WindowModel& target = window(action.words[0]);
    const ControlView view = viewOf(target, action.words[1]);
    const auto reading = std::find_if(std::begin(kReadings), std::end(kReadings),
                                      [&](const Reading& r) { return action.name == r.action; });
    stage_.out << action.name << ": " << target.windowName() << '.' << action.words[1] << '='
               << reading->format(view) << '\n';
}

void ScriptPlayer::showing(const ScriptAction& action) {
    const WindowModel& target = window(action.words[0]);
    stage_.out << "showing: " << target.windowName() << '=' << yesNo(target.isShowing()) << '\n';
}

void ScriptPlayer::dump(const ScriptAction&) {
    dumpState(stage_.session.game.state, stage_.out);
}

// The next chance draws of the game, whatever asks for them, take these values in order.
void ScriptPlayer::queueDraws(const ScriptAction& action) {
    std::string text = action.rest;
    // Commas count as separators, so "3,5 7" queues 3, 5 and 7; values queued before a bad one
    // stay queued when it fails.
    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream values(text);
    std::string word;
    while (values >> word) {
        const long long value = number(word, 0);
        // Values must fit an int; number() has already refused negatives.
        if (value > std::numeric_limits<int>::max()) fail(word + " is not a draw");
        stage_.draws.queue(static_cast<int>(value));
    }
}

void dumpState(const GameState& state, std::ostream& out) {
    for (const FieldInfo& field : gameStateFields()) {
        // One line per field as name=value, the value passed through oneLine as the control
        // readings are.
        out << field.name << '=' << oneLine(formatField(state, field)) << '\n';
    }
}

}  // namespace kremnedol::sim
