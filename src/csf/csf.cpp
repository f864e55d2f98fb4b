/*
 * Exposes the encoder through three C entry points and a version query. Each entry point runs its
 * C++ counterpart inside guarded(), so any exception turns into CSF_ERR_INTERNAL. The counterparts
 * check their arguments first, then read the input with a size limit, then pack or unpack it
 * through the csf container functions. Output goes either to a file replaced in one step or, for
 * the descriptor variant, straight to the caller's descriptor.
 */
#include "csf.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <string_view>

#include <sys/stat.h>

#include "atomic_replace.h"
#include "container.h"
#include "descriptor.h"
#include "regular_file.h"

namespace {

namespace fs = std::filesystem;

constexpr int kOnlyMode = 0;
constexpr std::string_view kVersionText = "1.4";

bool isGiven(const char* text) {
    return text != nullptr && *text != '\0';
}

// Nothing may escape into a caller that only knows C.
template <typename Action>
int guarded(Action action) noexcept {
    try {
        return action();
    } catch (...) {
        return CSF_ERR_INTERNAL;
    }
}

// Writing over the input would lose it the moment the output is complete.
bool isSameFile(const std::string& output, const std::string& input) {
    std::error_code unknown;
    // The lexical test catches an output that names the input textually, even before either file
    // exists. fs::equivalent catches links to an existing file. When either path is missing, it
    // reports an error, which is ignored, and gives false.
    return fs::path(output).lexically_normal() == fs::path(input).lexically_normal() ||
           fs::equivalent(output, input, unknown);
}

int codeFile(const char* plainPath, const char* encodedPath, const char* extension, int mode,
             int key) {
    if (!isGiven(plainPath) || !isGiven(encodedPath) || extension == nullptr ||
        !csf::isValidExtension(extension) || mode != kOnlyMode || !csf::isValidKey(key) ||
        isSameFile(encodedPath, plainPath)) {
        return CSF_ERR_ARGUMENTS;
    }
    // The limit is one past the cap, so the check below can tell a plain file larger than the cap.
    const auto plain = files::readRegularFile(plainPath, csf::kMaxPlainSize + 1);
    if (!plain) return CSF_ERR_READ;
    if (plain->size() > csf::kMaxPlainSize) return CSF_ERR_TOO_LARGE;
    // pack() runs only after every argument and size check has passed, so a refused request writes
    // nothing.
    return files::replaceFileAtomically(encodedPath, csf::pack(*plain, extension, key))
               ? CSF_OK
               : CSF_ERR_WRITE;
}

// The one file decoding may write: the encoded file's base name with `extension`, in `folder`.
std::optional<std::string> twinPath(const char* encodedPath, const char* folder,
                                    const char* extension) {
    const std::string baseName = fs::path(encodedPath).stem().string();
    if (baseName.empty()) return std::nullopt;
    std::string twin = folder;
    // folder is non-empty here because isGiven() passed, so back() is defined. For example, "/x"
    // with "game" and ".gsf" gives "/x/game.gsf".
    if (twin.back() != '/') twin += '/';
    twin += baseName + extension;
    if (isSameFile(twin, encodedPath)) return std::nullopt;
    return twin;
}

// The plain content of an encoded file, or why there is none.
csf::Unpacked decoded(const char* encodedPath, const char* extension) {
    // No valid encoded file is longer than maxEncodedSize(). Reading one byte more therefore
    // bounds the buffer while still letting unpack() refuse an over-long file as damaged.
    const auto encoded = files::readRegularFile(encodedPath, csf::maxEncodedSize() + 1);
    if (!encoded) return csf::Unpacked{CSF_ERR_READ, {}, {}};
    csf::Unpacked unpacked = csf::unpack(*encoded);
    // The stored extension is only a claim of whoever made the file.
    if (unpacked.result == CSF_OK && unpacked.extension != extension) {
        unpacked.result = CSF_ERR_DAMAGED;
    }
    return unpacked;
}

bool isValidDecodeRequest(const char* encodedPath, const char* extension) {
    return isGiven(encodedPath) && extension != nullptr && csf::isValidExtension(extension);
}

int deCodeFile(const char* encodedPath, const char* folder, const char* extension) {
    if (!isValidDecodeRequest(encodedPath, extension) || !isGiven(folder)) {
        return CSF_ERR_ARGUMENTS;
    }
    // The output name is settled before the input is read, so an unusable name costs no read.
    const auto twin = twinPath(encodedPath, folder, extension);
    if (!twin) return CSF_ERR_ARGUMENTS;
    const csf::Unpacked unpacked = decoded(encodedPath, extension);
    if (unpacked.result != CSF_OK) return unpacked.result;
    return files::replaceFileAtomically(*twin, unpacked.plain) ? CSF_OK : CSF_ERR_WRITE;
}

bool isOpenOn(int fd, const char* path) {
    struct stat open {};
    struct stat named {};
    // If either stat call fails, the descriptor is not recognised as the encoded file and decoding
    // goes ahead.
    return ::fstat(fd, &open) == 0 && ::stat(path, &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

int deCodeFileToDescriptor(const char* encodedPath, int fd, const char* extension) {
    // Writing the plain content through a descriptor on the encoded file would overwrite the file
    // being decoded.
    if (!isValidDecodeRequest(encodedPath, extension) || fd < 0 || isOpenOn(fd, encodedPath)) {
        return CSF_ERR_ARGUMENTS;
    }
    const csf::Unpacked unpacked = decoded(encodedPath, extension);
    if (unpacked.result != CSF_OK) return unpacked.result;
    return files::writeAll(fd, unpacked.plain) ? CSF_OK : CSF_ERR_WRITE;
}

}  // namespace

extern "C" {

int CodeFile(const char* plainPath, const char* encodedPath, const char* extension, int mode,
             int key) {
    return guarded([&] { return codeFile(plainPath, encodedPath, extension, mode, key); });
}

int DeCodeFile(const char* encodedPath, const char* folder, const char* extension) {
    return guarded([&] { return deCodeFile(encodedPath, folder, extension); });
}

int DeCodeFileToDescriptor(const char* encodedPath, int fd, const char* extension) {
    return guarded([&] { return deCodeFileToDescriptor(encodedPath, fd, extension); });
}

int GetZEMKVersion(char* buffer, int size) {
    if (buffer != nullptr && size > 0) {
        const std::size_t copied =
            std::min(kVersionText.size(), static_cast<std::size_t>(size) - 1);
        std::memcpy(buffer, kVersionText.data(), copied);
        buffer[copied] = '\0';
    }
    return static_cast<int>(kVersionText.size());
}

}  // extern "C"
