#include "sim/save_files_tool.h"

#include <filesystem>
#include <system_error>

#include "atomic_replace.h"
#include "csf.h"
#include "descriptor.h"
#include "scratch_files.h"
#include "sim/sim_options.h"

namespace kremnedol::sim {

namespace fs = std::filesystem;

namespace {

constexpr int kInspectionKey = 1;
constexpr const char* kPlainExtension = ".gsf";
// Far above any save: the most the encoder puts in one file.
constexpr std::size_t kLargestPlainFile = std::size_t{64} << 20;

int report(int code, const std::string& what, std::ostream& out) {
    if (code == CSF_OK) return 0;
    out << "refused: " << what << " (code " << code << ")\n";
    return 1;
}

bool isSameFile(const fs::path& a, const fs::path& b) {
    std::error_code unknown;
    return a.lexically_normal() == b.lexically_normal() || fs::equivalent(a, b, unknown);
}

// The plain content goes through a file in memory and replaces `out` in one step beside it, so
// the output may lie on any file system and a scratch name never meets another run's.
int decode(const fs::path& in, const fs::path& out, std::ostream& log) {
    files::Descriptor plain(files::createMemoryFile("kremnedol-sim-decode"));
    if (!plain.valid()) return report(CSF_ERR_INTERNAL, "no memory to decode into", log);
    const int code = DeCodeFileToDescriptor(in.c_str(), plain.get(), kPlainExtension);
    if (code != CSF_OK) return report(code, "not a readable saved game: " + in.string(), log);
    const auto bytes = files::readFromStart(plain.get(), kLargestPlainFile);
    const bool written = bytes && files::replaceFileAtomically(out.string(), *bytes);
    return report(written ? CSF_OK : CSF_ERR_WRITE, "cannot write " + out.string(), log);
}

int encode(const fs::path& in, const fs::path& out, std::ostream& log) {
    const int code = CodeFile(in.c_str(), out.c_str(), kPlainExtension, 0, kInspectionKey);
    return report(code, "cannot encode " + in.string() + " into " + out.string(), log);
}

}  // namespace

int runSaveFileTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 3 || (args[0] != "decode" && args[0] != "encode")) {
        err << kSimUsage;
        return 2;
    }
    const fs::path in = args[1];
    const fs::path output = args[2];
    if (isSameFile(in, output)) {
        out << "refused: " << output.string() << " is the input itself\n";
        return 1;
    }
    // What a killed earlier run of the tool left beside its output goes first.
    files::sweepLeftScratchFilesBeside(output.string());
    return args[0] == "decode" ? decode(in, output, out) : encode(in, output, out);
}

}  // namespace kremnedol::sim
