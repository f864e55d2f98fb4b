// Writes a few encoded saves made by the encoder itself into the folder given, as the starting
// corpus of fuzz_decode_file: the fuzzer then mutates real files instead of guessing the layout.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "csf.h"

namespace {

// The plain bytes to encode, with the extension and the key that are passed to CodeFile.
struct Seed {
    const char* name;
    std::string plain;
    const char* extension;
    int key;
};

// All 256 byte values in order, so every byte appears in a seed's plain text.
std::string everyByteValue() {
    std::string bytes;
    for (int value = 0; value < 256; ++value) bytes += static_cast<char>(value);
    return bytes;
}

// The plain file is written beside the encoded one and removed whatever CodeFile returns, so only
// the .gcf seed stays; false on a failed write or any result other than CSF_OK.
bool writeSeed(const std::filesystem::path& folder, const Seed& seed) {
    const std::string plainPath = (folder / (std::string(seed.name) + ".plain")).string();
    const std::string encodedPath = (folder / (std::string(seed.name) + ".gcf")).string();
    {
        std::ofstream plain(plainPath, std::ios::binary | std::ios::trunc);
        // The inner scope closes the stream, so CodeFile reads the complete plain file.
        if (!(plain << seed.plain).flush()) return false;
    }
    const int result =
        CodeFile(plainPath.c_str(), encodedPath.c_str(), seed.extension, 0, seed.key);
    std::filesystem::remove(plainPath);
    return result == CSF_OK;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string saveLines = "\xC2\xE0\xF1\xFF\r\n200\r\n\xCB\xE0\xEC\xE5\xF0\r\nTRUE\r\n";
    // Seeds cover an empty file, short lines, long repeats and every byte value, each under a
    // different key.
    const Seed seeds[] = {
        {"seed_empty", "", ".gsf", 1},
        {"seed_save_lines", saveLines, ".gsf", 5},
        {"seed_repeated_lines", std::string(40, 'x') + saveLines + saveLines + saveLines, ".gsf",
         9},
        {"seed_every_byte", everyByteValue(), ".gsf", 3},
    };
    for (const Seed& seed : seeds) {
        // The first failure stops the run with status 1, and seeds already written stay in the
        // folder.
        if (!writeSeed(argv[1], seed)) {
            std::fprintf(stderr, "cannot write seed %s\n", seed.name);
            return 1;
        }
    }
    return 0;
}
