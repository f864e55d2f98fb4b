/*
 * Console versions of the notice and navigation ports. Each notice, question, input prompt and
 * file dialog prints one line with the answer the run has set, and messages and questions also go
 * to the optional watcher.
 */
#include "sim/printing_ports.h"

#include <utility>

namespace kremnedol::sim {

std::string oneLine(const std::string& text) {
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            // Carriage returns are dropped and line breaks become a backslash and n, so a CRLF
            // break prints as those two characters.
            line += "\\n";
        } else if (c != '\r') {
            line += c;
        }
    }
    return line;
}

void PrintingNotices::message(const std::string& text) {
    out_ << "notice: " << oneLine(text) << '\n';
    if (watcher_) watcher_(text);
}

bool PrintingNotices::ask(const std::string& caption, const std::string& text) {
    out_ << "ask: " << oneLine(caption) << ": " << oneLine(text) << " -> "
         << (answerYes_ ? "yes" : "no") << '\n';
    if (watcher_) watcher_(text);
    return answerYes_;
}

std::optional<std::string> PrintingNotices::input(const std::string& title,
                                                  const std::string& prompt, const std::string&) {
    // A queued reply is used once; after that the player's name is returned again.
    const std::string reply = std::exchange(nextReply_, std::nullopt).value_or(name_);
    out_ << "input: " << oneLine(title) << ": " << oneLine(prompt) << " -> " << reply << '\n';
    return reply;
}

std::optional<std::filesystem::path> PrintingNotices::chooseOpenFile(const FileChoice& choice) {
    // A chosen file serves one dialog only; without one the dialog prints cancel.
    const auto chosen = std::exchange(nextFile_, std::nullopt);
    out_ << "choose: " << oneLine(choice.title) << " -> " << (chosen ? chosen->shown : "cancel")
         << '\n';
    if (!chosen) return std::nullopt;
    return chosen->file;
}

std::optional<std::filesystem::path> PrintingNotices::chooseSaveFile(const FileChoice& choice) {
    return chooseOpenFile(choice);
}

void PrintingNavigator::show(std::string_view window, Modality modality) {
    out_ << "window: " << window << '\n';
    if (show_) show_(window, modality);
}

void PrintingNavigator::close(std::string_view window) {
    if (close_) close_(window);
}

}  // namespace kremnedol::sim
