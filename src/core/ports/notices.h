#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kremnedol {

struct FileChoice {
    std::string title;
    std::string filter;  // "Name|*.a;*.b|Other|*.c"
    std::string defaultExtension;
    std::filesystem::path folder;
};

// Everything the game says to the player and asks of him. The Qt side shows real dialogs;
// tests and the headless runner record what is shown and answer from a script.
class Notices {
public:
    virtual ~Notices() = default;
    virtual void message(const std::string& text) = 0;
    virtual bool ask(const std::string& caption, const std::string& text) = 0;
    virtual std::optional<std::string> input(const std::string& title, const std::string& prompt,
                                             const std::string& initial) = 0;
    virtual std::optional<std::filesystem::path> chooseOpenFile(const FileChoice& choice) = 0;
    virtual std::optional<std::filesystem::path> chooseSaveFile(const FileChoice& choice) = 0;
    virtual void beep() = 0;
};

}  // namespace kremnedol
