// Arbitrary bytes as a plain save: reading must never crash, and whatever is accepted must come
// back unchanged through a save and a load.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "plain_save.h"
#include "text/cp1251.h"
#include "text/line_file.h"

namespace {

using kremnedol::GameState;
using kremnedol::LoadedGame;

// As the line reader splits a file: LF ends a line, a CR before it goes, no empty last line.
std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(kremnedol::cp1251ToUtf8(line));
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    }
    return lines;
}

const GameState* accepted(const kremnedol::PlainSaveOutcome& outcome) {
    const auto* game = std::get_if<LoadedGame>(&outcome);
    return game ? &game->state : nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const GameState current;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto first = kremnedol::readPlainSave(splitLines(bytes), current);
    const GameState* game = accepted(first);
    if (!game) return 0;

    const std::vector<std::string> saved = kremnedol::writePlainSave(*game);
    const auto second = kremnedol::readPlainSave(splitLines(kremnedol::joinCrLf(saved)), current);
    const GameState* again = accepted(second);
    if (!again || kremnedol::writePlainSave(*again) != saved) __builtin_trap();
    return 0;
}
