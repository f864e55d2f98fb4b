/*
 * Gives the scripted answers of RecordingNotices and the close hook of RecordingNavigator. Each
 * question, prompt and file choice is logged first, then answered from the front of its queue. An
 * empty queue answers no or cancel. Save-file choices use the same queue and log as open-file
 * choices.
 */
#include "recording_notices.h"

namespace kremnedol::testing {

bool RecordingNotices::ask(const std::string& caption, const std::string& text) {
    shown.push_back(caption + ": " + text);
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<std::string> RecordingNotices::input(const std::string& title,
                                                   const std::string& prompt, const std::string&) {
    shown.push_back(title + ": " + prompt);
    // The caption and prompt are logged even when the test has queued nothing.
    if (inputs.empty()) return std::nullopt;
    auto answer = inputs.front();
    inputs.pop_front();
    return answer;
}

std::optional<std::filesystem::path> RecordingNotices::chooseOpenFile(const FileChoice& choice) {
    fileChoices.push_back(choice);
    if (files.empty()) return std::nullopt;
    auto answer = files.front();
    files.pop_front();
    return answer;
}

std::optional<std::filesystem::path> RecordingNotices::chooseSaveFile(const FileChoice& choice) {
    // Shares the open-file queue, so one queue answers both kinds of dialog in the order they are
    // asked.
    return chooseOpenFile(choice);
}

void RecordingNavigator::close(std::string_view window) {
    closed.emplace_back(window);
    // The close is recorded first, and only "TForm1" runs the hook, which may then ask its own
    // question.
    if (window == "TForm1" && onCloseMain) onCloseMain();
}

}  // namespace kremnedol::testing
