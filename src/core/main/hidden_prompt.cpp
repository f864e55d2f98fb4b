/*
 * Implements the test prompt. Typed keys are collected into a buffer and counted in the game
 * state. Once the full access code is in the buffer, the player is asked for a name from a fixed
 * list. Passing the check sets the unlocked flag and fires the change callback, and nothing here
 * clears the flag again. The money, experience and clock-interval controls then change the state
 * directly.
 */
#include "main/hidden_prompt.h"

#include <algorithm>
#include <array>

#include "calendar.h"
#include "text/cp1251.h"

namespace kremnedol {

namespace {

constexpr const char* kWrongUser = "Wrong user name!!!!! HA-HA-HA!!! ;)))))))";

}  // namespace

// The match is an exact, case-sensitive search of a fixed list, so a name with extra spaces or
// different letter case is rejected.
bool isTestUser(const std::string& name) {
    static const std::array<std::string, 7> kUsers = {"Anton", "Boris", "Denis", "Igor",
                                                      "Maxim", "Pavel", "Sergey"};
    return std::find(kUsers.begin(), kUsers.end(), name) != kUsers.end();
}

void HiddenPrompt::keyTyped(char32_t key) {
    if (key == U'`') {
        buffer_.clear();
        game_.notices.message("Working!");
        return;
    }
    // Typing the code's first character restarts the count at 1 but does not clear the buffer. The
    // code therefore matches only when the buffer was empty beforehand, for example after a
    // backtick.
    if (key == static_cast<char32_t>(kAccessCode[0])) s_.cheatKeyCount = 1;
    appendUtf8(buffer_, key);
    // The count is read before it is incremented. The first character sets it to 1, so on the
    // eighth key of the code it still reads 8.
    const bool codeComplete = s_.cheatKeyCount == 8 && buffer_ == kAccessCode;
    ++s_.cheatKeyCount;
    if (codeComplete) askUserByTyping();
}

void HiddenPrompt::askUserByTyping() {
    const auto name = game_.notices.input("Проверка пользователя",
                                          "Введите ваше имя (на английском)", s_.cheatUserName);
    // Cancelling the name prompt clears the buffer, so the whole code must be typed again. A
    // rejected name is still saved below and prefills the next prompt.
    if (!name) {
        buffer_.clear();
        return;
    }
    s_.cheatUserName = *name;
    if (acceptUser(*name)) game_.notices.message(shortDate(s_.nextRaiseDate));
}

void HiddenPrompt::protectionLabelDoubleClicked() {
    const auto code = game_.notices.input("Вводи код!", "Код сюда пиши!", "");
    // A cancelled dialog yields an empty optional, which never equals the code, so cancelling ends
    // the check here.
    if (code != kAccessCode) return;
    const auto name = game_.notices.input("Вводи код!", "Код сюда пиши!", "");
    if (!name || !acceptUser(*name)) return;
    game_.notices.message(shortDate(s_.nextRaiseDate));
    game_.notices.message(std::to_string(s_.coolHour));
}

bool HiddenPrompt::acceptUser(const std::string& name) {
    if (!isTestUser(name)) {
        game_.notices.message(kWrongUser);
        return false;
    }
    game_.notices.message("Юзай читер на здоровье! :))))))))");
    unlocked_ = true;
    // The callback lets the view show the test controls that testControlsVisible() now reports.
    onChange_();
    return true;
}

void HiddenPrompt::setClockInterval(int ms) {
    // The interval is limited to 55–1000 ms, so a request of 10 becomes 55 and a request of 5000
    // becomes 1000.
    clock_.setInterval(std::clamp(ms, kFastest, kSlowest));
}

}  // namespace kremnedol
