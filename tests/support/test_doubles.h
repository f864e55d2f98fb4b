/*
 * Test doubles for the persistence tests. One records notices and answers file dialogs from a
 * queue; it always answers questions with no and prompts with cancel. A navigator shows and closes
 * the window models registered under their window names, and it records every request. Helpers
 * read and write whole files as raw bytes and list the names in a folder.
 */
#pragma once

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/window_model.h"
#include "ports/navigator.h"
#include "ports/notices.h"
#include "temp_dir.h"

namespace kremnedol::persistence_test {

using TempFolder = testing::TempDir;

// Records what the player is told and answers file choices from a script (cancel when empty).
class RecordingNotices : public Notices {
public:
    // Only plain messages are kept. Questions, prompts and beeps leave no trace.
    void message(const std::string& text) override { messages.push_back(text); }
    bool ask(const std::string&, const std::string&) override { return false; }
    std::optional<std::string> input(const std::string&, const std::string&,
                                     const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::filesystem::path> chooseOpenFile(const FileChoice& choice) override {
        return choose(choice);
    }
    std::optional<std::filesystem::path> chooseSaveFile(const FileChoice& choice) override {
        return choose(choice);
    }
    void beep() override {}

    std::vector<std::string> messages;
    std::deque<std::optional<std::filesystem::path>> files;
    std::vector<FileChoice> choices;
    // Runs after the choice is recorded and before the answer is taken, so a test can change files
    // on disk, or the queue, while the dialog is up.
    std::function<void()> onChoice;  // runs while a file dialog is up

private:
    std::optional<std::filesystem::path> choose(const FileChoice& choice) {
        choices.push_back(choice);
        if (onChoice) onChoice();
        if (files.empty()) return std::nullopt;
        auto file = files.front();
        files.pop_front();
        return file;
    }
};

// Shows and closes the models it knows, as the Qt side does, and records every request.
class ModelNavigator : public Navigator {
public:
    // Keyed by windowName, so a second model with the same name takes the first one's place. The
    // navigator does not own the model, so it must outlive its use here.
    void add(WindowModel& model) { models[model.windowName()] = &model; }
    void show(std::string_view window, Modality) override {
        shown.emplace_back(window);
        // A window with no model is still recorded in `shown`.
        if (auto it = models.find(std::string(window)); it != models.end()) it->second->show();
    }
    void close(std::string_view window) override {
        closed.emplace_back(window);
        if (auto it = models.find(std::string(window)); it != models.end()) it->second->close();
    }

    std::map<std::string, WindowModel*> models;
    std::vector<std::string> shown;
    std::vector<std::string> closed;
};

inline std::string readBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    // Binary mode means no newline translation, so line endings can be checked byte for byte.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    // The flush result catches a failed write, such as a full disk, and turns it into a
    // runtime_error.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

// The names of the entries of `folder`.
inline std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    // The set gives the names in sorted order, so tests can compare them directly.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

}  // namespace kremnedol::persistence_test
