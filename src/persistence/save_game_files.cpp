#include "save_game_files.h"

#include <cstdio>
#include <system_error>

#include "atomic_replace.h"
#include "csf.h"
#include "regular_file.h"
#include "text/file_messages.h"
#include "text/line_file.h"

namespace kremnedol {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPlainExtension = ".gsf";
constexpr const char* kEncodedExtension = ".gcf";
constexpr int kEncoderMode = 0;

// The decoder wants the folder with a trailing separator and never an empty one.
std::string folderOf(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    return (folder / "").string();
}

SaveFileProblem decodeProblem(int result, const fs::path& encoded, const fs::path& plain) {
    switch (result) {
        case CSF_ERR_NOT_ENCODED:
        case CSF_ERR_VERSION:
        case CSF_ERR_DAMAGED:
        case CSF_ERR_ARGUMENTS:
            return {SaveFileProblem::Kind::NotASave, encoded};
        case CSF_ERR_WRITE:
            return {SaveFileProblem::Kind::CannotWrite, plain};
        default:
            return {SaveFileProblem::Kind::CannotRead, encoded};
    }
}

std::optional<SaveFileProblem> notAFileProblem(const fs::path& chosen) {
    switch (files::kindOf(chosen.string())) {
        case files::FileKind::Regular:
            return std::nullopt;
        case files::FileKind::Missing:
            return SaveFileProblem{SaveFileProblem::Kind::CannotRead, chosen};
        case files::FileKind::Other:
            break;
    }
    return SaveFileProblem{SaveFileProblem::Kind::NotAFile, chosen};
}

}  // namespace

std::string describe(const SaveFileProblem& problem) {
    switch (problem.kind) {
        case SaveFileProblem::Kind::NotASave:
            return "Неверный файл записи!!!";
        case SaveFileProblem::Kind::NotAFile:
            return "Это не файл записи, а папка, канал или устройство: " + problem.file.string();
        case SaveFileProblem::Kind::CannotWrite:
            return cannotWriteMessage(problem.file);
        case SaveFileProblem::Kind::CannotRead:
            break;
    }
    return cannotReadMessage(problem.file);
}

fs::path encodedSavePath(const fs::path& chosen) {
    return fs::path(chosen).replace_extension(kEncodedExtension);
}

fs::path plainSavePath(const fs::path& chosen) {
    return fs::path(chosen).replace_extension(kPlainExtension);
}

std::optional<SaveFileProblem> writeSaveFile(const GameState& state, const fs::path& chosen,
                                             int key) {
    const fs::path encoded = encodedSavePath(chosen);
    // A name of its own, so that two games saving to one file never write one plain twin.
    const std::string stem = fs::path(chosen).replace_extension().string() + ".";
    const auto plain =
        files::writeNewFile(stem, kPlainExtension, encodeLines(writePlainSave(state)));
    if (!plain) return SaveFileProblem{SaveFileProblem::Kind::CannotWrite, plainSavePath(chosen)};
    const int result =
        CodeFile(plain->c_str(), encoded.c_str(), kPlainExtension, kEncoderMode, key);
    std::remove(plain->c_str());
    if (result != CSF_OK) return SaveFileProblem{SaveFileProblem::Kind::CannotWrite, encoded};
    return std::nullopt;
}

std::variant<LoadedGame, SaveFileProblem> readSaveFile(const fs::path& encoded,
                                                       const GameState& current) {
    if (auto problem = notAFileProblem(encoded)) return *problem;
    const fs::path plain = plainSavePath(encoded);
    const int result = DeCodeFile(encoded.c_str(), folderOf(encoded).c_str(), kPlainExtension);
    // Without success the decoder wrote nothing, and a twin already there is not ours to remove.
    if (result != CSF_OK) return decodeProblem(result, encoded, plain);
    const auto lines = readLines(plain);
    std::error_code ignored;
    fs::remove(plain, ignored);
    if (!lines) return SaveFileProblem{SaveFileProblem::Kind::CannotRead, plain};

    PlainSaveOutcome outcome = readPlainSave(*lines, current);
    if (auto* game = std::get_if<LoadedGame>(&outcome)) return std::move(*game);
    return SaveFileProblem{SaveFileProblem::Kind::NotASave, encoded};
}

}  // namespace kremnedol
