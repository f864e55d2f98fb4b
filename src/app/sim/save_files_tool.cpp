#include "sim/save_files_tool.h"

#include <unistd.h>

#include <filesystem>

#include "csf.h"
#include "sim/sim_options.h"

namespace kremnedol::sim {

namespace fs = std::filesystem;

namespace {

constexpr int kInspectionKey = 1;

int report(int code, const std::string& what, std::ostream& out) {
    if (code == CSF_OK) return 0;
    out << "refused: " << what << " (code " << code << ")\n";
    return 1;
}

// The library writes the plain file beside a scratch copy; it then moves to where it was asked.
int decode(const fs::path& in, const fs::path& out, std::ostream& log) {
    const fs::path scratch =
        fs::temp_directory_path() / ("kremnedol-decode-" + std::to_string(::getpid()));
    std::error_code error;
    fs::create_directories(scratch, error);
    const int code = DeCodeFile(in.c_str(), (scratch.string() + "/").c_str(), ".gsf");
    int status = report(code, "not a readable saved game: " + in.string(), log);
    if (status == 0) {
        for (const auto& entry : fs::directory_iterator(scratch)) {
            fs::rename(entry.path(), out, error);
            if (error) status = report(CSF_ERR_WRITE, "cannot write " + out.string(), log);
        }
    }
    fs::remove_all(scratch, error);
    return status;
}

}  // namespace

int runSaveFileTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 3) {
        err << kSimUsage;
        return 2;
    }
    if (args[0] == "decode") return decode(args[1], args[2], out);
    if (args[0] == "encode") {
        const int code = CodeFile(args[1].c_str(), args[2].c_str(), ".gsf", 0, kInspectionKey);
        return report(code, "cannot encode " + args[1] + " into " + args[2], out);
    }
    err << kSimUsage;
    return 2;
}

}  // namespace kremnedol::sim
