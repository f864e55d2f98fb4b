#pragma once

#include "ports/notices.h"

namespace kremnedol {

// Passes notices to the player until the program has been told to quit; from then on every
// notice closes at once: messages vanish, questions answer no, prompts are cancelled.
class NoticeGate : public Notices {
public:
    explicit NoticeGate(Notices& inner) : inner_(inner) {}

    void closeEverything() { closed_ = true; }
    bool isClosed() const { return closed_; }

    void message(const std::string& text) override {
        if (!closed_) inner_.message(text);
    }
    bool ask(const std::string& caption, const std::string& text) override {
        return !closed_ && inner_.ask(caption, text);
    }
    std::optional<std::string> input(const std::string& title, const std::string& prompt,
                                     const std::string& initial) override {
        if (closed_) return std::nullopt;
        return inner_.input(title, prompt, initial);
    }
    std::optional<std::filesystem::path> chooseOpenFile(const FileChoice& choice) override {
        if (closed_) return std::nullopt;
        return inner_.chooseOpenFile(choice);
    }
    std::optional<std::filesystem::path> chooseSaveFile(const FileChoice& choice) override {
        if (closed_) return std::nullopt;
        return inner_.chooseSaveFile(choice);
    }
    void beep() override {
        if (!closed_) inner_.beep();
    }

private:
    Notices& inner_;
    bool closed_ = false;
};

}  // namespace kremnedol
