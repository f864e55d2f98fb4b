// Hands arbitrary bytes to DeCodeFile as an encoded save. Whatever they are, the decoder must
// answer with one of its decoding results, write exactly the twin asked for ("save.gsf") on
// success and nothing otherwise, and leave nothing else behind. Decoding into a file in memory,
// as a load does, must give the same answer and the same bytes.
//
// An encoded file ends with the CRC-32 of everything before it. Left alone, that checksum would
// turn away nearly every mutation at the door, so the harness makes it match and the header
// checks and the inflater behind it get fuzzed; the unit tests cover the checksum itself.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <sys/mman.h>
#include <unistd.h>
#include <zlib.h>

#include "csf.h"

namespace {

namespace fs = std::filesystem;

// One folder for the whole run: the encoded input beside an output folder for the decoder.
class Workspace {
public:
    Workspace() {
        std::string pattern = (fs::temp_directory_path() / "fuzz_decode_file_XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) abort();
        root_ = pattern;
        fs::create_directory(root_ / "out");
    }
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;
    ~Workspace() {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    std::string input() const { return (root_ / "save.gcf").string(); }
    std::string outFolder() const { return (root_ / "out").string() + "/"; }

    // Empties the output folder and returns the names it held.
    std::set<std::string> takeOutputs() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(root_ / "out")) {
            names.insert(entry.path().filename().string());
            fs::remove_all(entry.path());
        }
        return names;
    }

    std::size_t entriesBesideInput() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(root_), fs::directory_iterator()));
    }

private:
    fs::path root_;
};

std::string withMatchingChecksum(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (bytes.size() < 4) return bytes;
    const std::size_t body = bytes.size() - 4;
    const uLong crc = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), body);
    for (std::size_t i = 0; i < 4; ++i) bytes[body + i] = static_cast<char>(crc >> (8 * i));
    return bytes;
}

const std::set<std::string> kTwinOnly{"save.gsf"};

std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What DeCodeFileToDescriptor writes into a file in memory, and its result in `result`.
std::string decodedInMemory(const std::string& input, int& result) {
    const int memory = ::memfd_create("fuzz", MFD_CLOEXEC);
    if (memory < 0) abort();
    result = DeCodeFileToDescriptor(input.c_str(), memory, ".gsf");
    std::string bytes;
    char chunk[1 << 16];
    for (ssize_t got; (got = ::pread(memory, chunk, sizeof chunk, bytes.size())) > 0;) {
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    ::close(memory);
    return bytes;
}

bool isDecodingResult(int result) {
    return result == CSF_OK || result == CSF_ERR_NOT_ENCODED || result == CSF_ERR_VERSION ||
           result == CSF_ERR_DAMAGED;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Workspace workspace;
    {
        std::ofstream file(workspace.input(), std::ios::binary | std::ios::trunc);
        if (!(file << withMatchingChecksum(data, size)).flush()) abort();
    }
    const int result = DeCodeFile(workspace.input().c_str(), workspace.outFolder().c_str(), ".gsf");
    const std::string twin = result == CSF_OK ? contentOf(workspace.outFolder() + "save.gsf") : "";
    int inMemoryResult = CSF_OK;
    const std::string inMemory = decodedInMemory(workspace.input(), inMemoryResult);
    if (inMemoryResult != result || inMemory != twin) abort();
    const std::set<std::string> outputs = workspace.takeOutputs();
    if (!isDecodingResult(result)) abort();
    if (outputs != (result == CSF_OK ? kTwinOnly : std::set<std::string>{})) abort();
    if (workspace.entriesBesideInput() != 2) abort();
    return 0;
}
