/*
 * Turns a game state into an encoded save file and an encoded save file back into a loaded game,
 * reporting every failure as a SaveFileProblem that names its kind and the file. Writing builds
 * the plain lines and writes them to a scratch plain file beside the save. CodeFile then encodes
 * that file into the ".gcf" and the scratch file is deleted. Reading first checks that the path is
 * a regular file, then decodes into a memory-backed descriptor, reads its bytes under a size cap
 * and hands the decoded lines to readPlainSave.
 */
#include "save_game_files.h"

#include <cstdio>

#include "atomic_replace.h"
#include "csf.h"
#include "descriptor.h"
#include "regular_file.h"
#include "scratch_files.h"
#include "text/file_messages.h"
#include "text/line_file.h"

namespace kremnedol {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPlainExtension = ".gsf";
constexpr const char* kEncodedExtension = ".gcf";
constexpr int kEncoderMode = 0;

// Far above any save; a larger plain copy is not one.
constexpr std::size_t kLargestPlainSave = std::size_t{16} << 20;

// Errors that mean the file is not a valid save (not encoded, wrong version, damaged, bad
// arguments) become NotASave. Any other non-OK code counts as a read failure.
SaveFileProblem decodeProblem(int result, const fs::path& encoded) {
    switch (result) {
        case CSF_ERR_NOT_ENCODED:
        case CSF_ERR_VERSION:
        case CSF_ERR_DAMAGED:
        case CSF_ERR_ARGUMENTS:
            return {SaveFileProblem::Kind::NotASave, encoded};
        default:
            return {SaveFileProblem::Kind::CannotRead, encoded};
    }
}

// The plain copy of a load lives in memory: the save's folder is only read, and nothing there,
// nor anywhere else, is written, replaced or removed.
std::variant<std::string, SaveFileProblem> decodedPlainSave(const fs::path& encoded) {
    files::Descriptor copy(files::createMemoryFile("kremnedol-load"));
    if (!copy.valid()) return SaveFileProblem{SaveFileProblem::Kind::CannotRead, encoded};
    // The decoder writes the plain bytes into the memory file, so the load itself creates nothing
    // on disk.
    const int result = DeCodeFileToDescriptor(encoded.c_str(), copy.get(), kPlainExtension);
    if (result != CSF_OK) return decodeProblem(result, encoded);
    // Reading one byte past the cap tells an oversized copy apart from one exactly at the cap.
    // With the cap at 16 << 20 = 16,777,216 bytes, up to 16,777,217 bytes are read, and a result
    // of that length is refused.
    auto bytes = files::readFromStart(copy.get(), kLargestPlainSave + 1);
    if (!bytes || bytes->size() > kLargestPlainSave) {
        return SaveFileProblem{SaveFileProblem::Kind::CannotRead, encoded};
    }
    return std::move(*bytes);
}

// Regular files pass. A missing path is a read failure. Every other kind, and any value not
// listed, is refused as NotAFile before the decoder opens it.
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

// CannotRead, and any kind value the switch does not list, falls through to the read-failure
// message.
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

// replace_extension swaps only the last extension or adds one: "run.gsf" and "run" both give
// "run.gcf", and "a.b.gsf" gives "a.b.gcf".
fs::path encodedSavePath(const fs::path& chosen) {
    return fs::path(chosen).replace_extension(kEncodedExtension);
}

fs::path plainSavePath(const fs::path& chosen) {
    return fs::path(chosen).replace_extension(kPlainExtension);
}

std::optional<SaveFileProblem> writeSaveFile(const GameState& state, const fs::path& chosen,
                                             int key, const std::vector<std::string>& laterLines) {
    const fs::path encoded = encodedSavePath(chosen);
    // What a killed save left here goes before this one adds its own.
    files::sweepLeftScratchFilesBeside(encoded.string());
    // A name of its own, so that two games saving to one file never write one plain twin.
    std::vector<std::string> lines = writePlainSave(state);
    lines.insert(lines.end(), laterLines.begin(), laterLines.end());
    // The returned path is the name writeNewFile actually used. That is the path removed and
    // encoded below, while a write failure names plainSavePath(chosen).
    const auto plain = files::writeNewFile(plainSavePath(chosen).string(), encodeLines(lines));
    if (!plain) return SaveFileProblem{SaveFileProblem::Kind::CannotWrite, plainSavePath(chosen)};
    const int result =
        CodeFile(plain->c_str(), encoded.c_str(), kPlainExtension, kEncoderMode, key);
    // The scratch plain file is deleted before the encoder's result is checked, so it is removed
    // on failure as well as on success.
    std::remove(plain->c_str());
    if (result != CSF_OK) return SaveFileProblem{SaveFileProblem::Kind::CannotWrite, encoded};
    return std::nullopt;
}

std::variant<LoadedGame, SaveFileProblem> readSaveFile(const fs::path& encoded,
                                                       const GameState& current) {
    if (auto problem = notAFileProblem(encoded)) return *problem;
    auto plain = decodedPlainSave(encoded);
    if (auto* problem = std::get_if<SaveFileProblem>(&plain)) return *problem;
    PlainSaveOutcome outcome = readPlainSave(decodeLines(std::get<std::string>(plain)), current);
    if (auto* game = std::get_if<LoadedGame>(&outcome)) return std::move(*game);
    // Any outcome of readPlainSave other than a LoadedGame, whatever its reason, is reported as
    // NotASave.
    return SaveFileProblem{SaveFileProblem::Kind::NotASave, encoded};
}

}  // namespace kremnedol
