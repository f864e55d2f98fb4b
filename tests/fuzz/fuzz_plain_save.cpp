// Arbitrary bytes as a plain save: reading must never crash, and whatever is accepted must come
// back unchanged through a save and a load, as the very same lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "plain_save.h"
#include "text/line_file.h"

namespace {

using kremnedol::GameState;
using kremnedol::LoadedGame;

const GameState* accepted(const kremnedol::PlainSaveOutcome& outcome) {
    const auto* game = std::get_if<LoadedGame>(&outcome);
    return game ? &game->state : nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const GameState current;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto first = kremnedol::readPlainSave(kremnedol::decodeLines(bytes), current);
    const GameState* game = accepted(first);
    if (!game) return 0;

    const std::vector<std::string> saved = kremnedol::writePlainSave(*game);
    const auto second =
        kremnedol::readPlainSave(kremnedol::decodeLines(kremnedol::encodeLines(saved)), current);
    const GameState* again = accepted(second);
    if (!again || kremnedol::writePlainSave(*again) != saved) __builtin_trap();
    return 0;
}
