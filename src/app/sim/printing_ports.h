#pragma once

#include <functional>
#include <ostream>
#include <string>

#include "ports/navigator.h"
#include "ports/notices.h"
#include "ports/virtual_timer_host.h"

namespace kremnedol::sim {

// Prints every notice as it is shown, one line each, and answers with the run's fixed choices.
class PrintingNotices : public Notices {
public:
    PrintingNotices(std::ostream& out, std::string name, bool answerYes)
        : out_(out), name_(std::move(name)), answerYes_(answerYes) {}
    // The file the next open or save dialog picks, printed as `shown`; without one the dialog
    // is cancelled.
    void chooseNext(std::filesystem::path file, std::string shown) {
        nextFile_ = ChosenFile{std::move(file), std::move(shown)};
    }
    void chooseNext(const std::filesystem::path& file) { chooseNext(file, file.string()); }
    // The text the next input prompt returns instead of the player's name.
    void replyNext(std::string text) { nextReply_ = std::move(text); }
    void answerFromNowOn(bool yes) { answerYes_ = yes; }
    // Also tells every message and question shown to this watcher, as a player reads them.
    void watch(std::function<void(const std::string&)> watcher) { watcher_ = std::move(watcher); }

    void message(const std::string& text) override;
    bool ask(const std::string& caption, const std::string& text) override;
    std::optional<std::string> input(const std::string& title, const std::string& prompt,
                                     const std::string& initial) override;
    std::optional<std::filesystem::path> chooseOpenFile(const FileChoice& choice) override;
    std::optional<std::filesystem::path> chooseSaveFile(const FileChoice& choice) override;
    void beep() override { out_ << "beep\n"; }

private:
    std::ostream& out_;
    std::string name_;
    bool answerYes_;
    struct ChosenFile {
        std::filesystem::path file;
        std::string shown;
    };
    std::optional<ChosenFile> nextFile_;
    std::optional<std::string> nextReply_;
    std::function<void(const std::string&)> watcher_;
};

// Windows have no screen here: showing one prints its name, and a window may have a printed
// stand-in; closing the main window asks, as the real one does.
class PrintingNavigator : public Navigator {
public:
    explicit PrintingNavigator(std::ostream& out) : out_(out) {}

    void show(std::string_view window, Modality modality) override;
    void close(std::string_view window) override;
    // What showing and closing a window does here; unknown windows are only printed.
    void setWindows(std::function<void(std::string_view, Modality)> show,
                    std::function<void(std::string_view)> close) {
        show_ = std::move(show);
        close_ = std::move(close);
    }

private:
    std::ostream& out_;
    std::function<void(std::string_view, Modality)> show_;
    std::function<void(std::string_view)> close_;
};

// Once the game quits no timer fires any more, as the real program's event loop ends.
class FlagApplication : public Application {
public:
    explicit FlagApplication(VirtualTimerHost& timers) : timers_(timers) {}
    void quit() override {
        quitting = true;
        timers_.halt();
    }
    bool quitting = false;

private:
    VirtualTimerHost& timers_;
};

// One line per notice: a line break inside a text is printed as "\n".
std::string oneLine(const std::string& text);

}  // namespace kremnedol::sim
