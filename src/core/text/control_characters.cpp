#include "text/control_characters.h"

#include <algorithm>

namespace kremnedol {

namespace {

// Every byte of a multi-byte UTF-8 character is 0x80 or above, so bytes can be judged alone.
bool isControl(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    return code < 0x20 || code == 0x7F;
}

}  // namespace

std::string storableText(std::string_view text) {
    std::string kept(text);
    kept.erase(std::remove_if(kept.begin(), kept.end(), isControl), kept.end());
    return kept;
}

}  // namespace kremnedol
