#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ports/navigator.h"
#include "ports/notices.h"

namespace kremnedol::testing {

// Remembers everything shown, in order, and answers from scripts (questions default to no,
// prompts to cancel, file choices to cancel).
class RecordingNotices : public Notices {
public:
    void message(const std::string& text) override { shown.push_back(text); }
    bool ask(const std::string& caption, const std::string& text) override;
    std::optional<std::string> input(const std::string& title, const std::string& prompt,
                                     const std::string& initial) override;
    std::optional<std::filesystem::path> chooseOpenFile(const FileChoice& choice) override;
    std::optional<std::filesystem::path> chooseSaveFile(const FileChoice& choice) override;
    void beep() override { shown.push_back("<beep>"); }

    std::vector<std::string> shown;  // messages, and questions and prompts as "CAPTION: TEXT"
    std::deque<bool> answers;
    std::deque<std::optional<std::string>> inputs;
    std::deque<std::optional<std::filesystem::path>> files;
    std::vector<FileChoice> fileChoices;
};

// Remembers which windows the rules opened and closed.
class RecordingNavigator : public Navigator {
public:
    void show(std::string_view window, Modality) override { shown.emplace_back(window); }
    void close(std::string_view window) override;

    std::vector<std::string> shown;
    std::vector<std::string> closed;
    std::function<void()> onCloseMain;  // what closing "TForm1" does, e.g. ask to quit
};

class CountingApplication : public Application {
public:
    void quit() override { ++quits; }
    int quits = 0;
};

}  // namespace kremnedol::testing
