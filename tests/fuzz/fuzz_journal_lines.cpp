// Arbitrary bytes as the history a save carries: reading must never crash, and a history that is
// accepted must come back the same through writing and reading again, as the very same lines.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "journal/journal_lines.h"
#include "text/line_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto first = kremnedol::readJournalLines(kremnedol::decodeLines(bytes));
    if (!first) return 0;
    const auto lines = kremnedol::writeJournalLines(*first);
    const auto again =
        kremnedol::readJournalLines(kremnedol::decodeLines(kremnedol::encodeLines(lines)));
    if (!again || *again != *first || kremnedol::writeJournalLines(*again) != lines)
        __builtin_trap();
    return 0;
}
