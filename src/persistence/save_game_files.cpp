#include "save_game_files.h"

#include <system_error>

#include "csf.h"
#include "text/file_messages.h"
#include "text/line_file.h"

namespace kremnedol {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPlainExtension = ".gsf";
constexpr const char* kEncodedExtension = ".gcf";
constexpr int kEncoderMode = 0;

void removePlain(const fs::path& plain) {
    std::error_code ignored;
    fs::remove(plain, ignored);
}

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
            return {SaveFileProblem::Kind::NotASave, encoded};
        case CSF_ERR_WRITE:
            return {SaveFileProblem::Kind::CannotWrite, plain};
        default:
            return {SaveFileProblem::Kind::CannotRead, encoded};
    }
}

}  // namespace

std::string describe(const SaveFileProblem& problem) {
    using Kind = SaveFileProblem::Kind;
    if (problem.kind == Kind::NotASave) return "Неверный файл записи!!!";
    return problem.kind == Kind::CannotWrite ? cannotWriteMessage(problem.file)
                                             : cannotReadMessage(problem.file);
}

fs::path encodedSavePath(const fs::path& chosen) {
    return fs::path(chosen).replace_extension(kEncodedExtension);
}

fs::path plainSavePath(const fs::path& chosen) {
    return fs::path(chosen).replace_extension(kPlainExtension);
}

std::optional<SaveFileProblem> writeSaveFile(const GameState& state, const fs::path& chosen,
                                             int key) {
    const fs::path plain = plainSavePath(chosen);
    const fs::path encoded = encodedSavePath(chosen);
    if (!writeLines(plain, writePlainSave(state))) {
        removePlain(plain);
        return SaveFileProblem{SaveFileProblem::Kind::CannotWrite, plain};
    }
    const int result = CodeFile(plain.c_str(), encoded.c_str(), kPlainExtension, kEncoderMode, key);
    removePlain(plain);
    if (result != CSF_OK) return SaveFileProblem{SaveFileProblem::Kind::CannotWrite, encoded};
    return std::nullopt;
}

std::variant<LoadedGame, SaveFileProblem> readSaveFile(const fs::path& encoded,
                                                       const GameState& current) {
    const fs::path plain = plainSavePath(encoded);
    // Decoding a plain file would write over the very file the player chose.
    if (plain == encoded) return SaveFileProblem{SaveFileProblem::Kind::NotASave, encoded};

    const int result = DeCodeFile(encoded.c_str(), folderOf(encoded).c_str());
    const auto lines = result == CSF_OK ? readLines(plain) : std::nullopt;
    removePlain(plain);
    if (result != CSF_OK) return decodeProblem(result, encoded, plain);
    if (!lines) return SaveFileProblem{SaveFileProblem::Kind::CannotRead, plain};

    PlainSaveOutcome outcome = readPlainSave(*lines, current);
    if (auto* game = std::get_if<LoadedGame>(&outcome)) return std::move(*game);
    return SaveFileProblem{SaveFileProblem::Kind::NotASave, encoded};
}

}  // namespace kremnedol
