/*
 * Splits script lines into words and decodes UTF-8 text for the script player. Space, tab, CR and
 * LF all count as spaces, and every split trims both ends, so an action's name, its words and its
 * free text never carry edge spaces while the inner spaces of the free text stay.
 */
#include "sim/script_line.h"

#include <algorithm>
#include <utility>

namespace kremnedol::sim {

namespace {

constexpr std::string_view kSpaces = " \t\r\n";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kSpaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

// The first word of `text` and what follows it, leading spaces dropped.
std::pair<std::string_view, std::string_view> firstWord(std::string_view text) {
    text = trimmed(text);
    // With no space left, find_first_of gives npos and min turns it into the whole length, so a
    // one-word text yields that word and an empty rest.
    const auto end = std::min(text.find_first_of(kSpaces), text.size());
    return {text.substr(0, end), trimmed(text.substr(end))};
}

}  // namespace

std::optional<ScriptAction> readAction(int line, std::string_view text) {
    text = trimmed(text);
    if (text.empty() || text.front() == '#') return std::nullopt;
    const auto [name, rest] = firstWord(text);
    return ScriptAction{.line = line, .name = std::string(name), .rest = std::string(rest)};
}

bool takeWords(ScriptAction& action, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const auto [word, rest] = firstWord(action.rest);
        if (word.empty()) return false;
        action.words.emplace_back(word);
        action.rest = std::string(rest);
    }
    return true;
}

std::optional<std::u32string> decodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Lead bytes 110xxxxx start two bytes, 1110xxxx three and 11110xxx four; a continuation
        // byte or 0xF8 and above gives 0 and fails. E.g. C3 A9: 0xC3 & 0x1F = 3, then 3 << 6 |
        // 0x29 = U+00E9.
        const int length = lead < 0x80       ? 1
                           : lead >> 5 == 6  ? 2
                           : lead >> 4 == 14 ? 3
                           : lead >> 3 == 30 ? 4
                                             : 0;
        if (length == 0 || i + length > text.size()) return std::nullopt;
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if (next >> 6 != 2) return std::nullopt;
            code = code << 6 | (next & 0x3F);
        }
        out += code;
        i += length;
    }
    return out;
}

}  // namespace kremnedol::sim
