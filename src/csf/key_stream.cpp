#include "key_stream.h"

#include <cstdint>

namespace csf {

void applyKeyStream(std::string& bytes, int key) {
    // xorshift32 must not start from zero; keys are 1..9, so the product never is.
    std::uint32_t state = 0x9E3779B9u * static_cast<std::uint32_t>(key);
    for (char& byte : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        byte = static_cast<char>(static_cast<std::uint8_t>(byte) ^ (state >> 24));
    }
}

}  // namespace csf
