#include "sim/printing_ports.h"

namespace kremnedol::sim {

std::string oneLine(const std::string& text) {
    std::string line;
    for (char c : text) {
        if (c == '\n') {
            line += "\\n";
        } else if (c != '\r') {
            line += c;
        }
    }
    return line;
}

void PrintingNotices::message(const std::string& text) {
    out_ << "notice: " << oneLine(text) << '\n';
}

bool PrintingNotices::ask(const std::string& caption, const std::string& text) {
    out_ << "ask: " << oneLine(caption) << ": " << oneLine(text) << " -> "
         << (answerYes_ ? "yes" : "no") << '\n';
    return answerYes_;
}

std::optional<std::string> PrintingNotices::input(const std::string& title,
                                                  const std::string& prompt, const std::string&) {
    out_ << "input: " << oneLine(title) << ": " << oneLine(prompt) << " -> " << name_ << '\n';
    return name_;
}

std::optional<std::filesystem::path> PrintingNotices::chooseOpenFile(const FileChoice& choice) {
    out_ << "choose: " << oneLine(choice.title) << " -> cancel\n";
    return std::nullopt;
}

std::optional<std::filesystem::path> PrintingNotices::chooseSaveFile(const FileChoice& choice) {
    return chooseOpenFile(choice);
}

void PrintingNavigator::show(std::string_view window, Modality) {
    out_ << "window: " << window << '\n';
    if (auto it = shows_.find(window); it != shows_.end()) it->second();
}

void PrintingNavigator::close(std::string_view window) {
    if (auto it = closes_.find(window); it != closes_.end()) it->second();
}

void PrintingNavigator::onShow(std::string window, std::function<void()> action) {
    shows_[std::move(window)] = std::move(action);
}

void PrintingNavigator::onClose(std::string window, std::function<void()> action) {
    closes_[std::move(window)] = std::move(action);
}

}  // namespace kremnedol::sim
