#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kremnedol::sim {

// A script line that cannot be played: the run stops with "script:LINE: message".
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

// One action of a script: its name, its words and, for actions that take free text, the rest of
// the line with its inner spaces kept.
struct ScriptAction {
    int line = 0;
    std::string name;
    std::vector<std::string> words;
    std::string rest;
};

// The action's name and everything after it, trailing spaces dropped; nullopt for a blank line
// or a comment ("#" first).
std::optional<ScriptAction> readAction(int line, std::string_view text);
// Moves the first `count` words of `action.rest` into `action.words`; false when there are
// fewer.
bool takeWords(ScriptAction& action, std::size_t count);

// The characters of UTF-8 text, one code point each; nullopt when the text is not UTF-8.
std::optional<std::u32string> decodeUtf8(std::string_view text);

}  // namespace kremnedol::sim
