#pragma once

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "ports/navigator.h"
#include "ports/notices.h"

namespace kremnedol::fuzzing {

// A player who answers nothing, chooses no file and declines to quit.
class QuietNotices : public Notices {
public:
    void message(const std::string&) override {}
    bool ask(const std::string&, const std::string&) override { return false; }
    std::optional<std::string> input(const std::string&, const std::string&,
                                     const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> chooseOpenFile(const FileChoice&) override {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> chooseSaveFile(const FileChoice&) override {
        return std::nullopt;
    }
    void beep() override {}
};

class NoExit : public Application {
public:
    void quit() override {}
};

// An empty program folder of its own for the whole run, so no stop file or music is ever found.
inline std::filesystem::path emptyProgramFolder(const char* name) {
    std::string pattern = (std::filesystem::temp_directory_path() / name).string() + "_XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) abort();
    return pattern;
}

}  // namespace kremnedol::fuzzing
