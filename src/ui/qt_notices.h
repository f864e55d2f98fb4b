/*
 * Qt side of the game's notices: messages, yes/no questions, text input and file choice as modal
 * dialogs, plus the system beep. A cancelled input or file choice gives nullopt, and closing a
 * question answers no.
 */
#pragma once

#include "ports/notices.h"

namespace kremnedol {

// The game's notices as Qt dialogs over the active window.
class QtNotices : public Notices {
public:
    void message(const std::string& text) override;
    bool ask(const std::string& caption, const std::string& text) override;
    std::optional<std::string> input(const std::string& title, const std::string& prompt,
                                     const std::string& initial) override;
    std::optional<std::filesystem::path> chooseOpenFile(const FileChoice& choice) override;
    std::optional<std::filesystem::path> chooseSaveFile(const FileChoice& choice) override;
    void beep() override;
};

}  // namespace kremnedol
