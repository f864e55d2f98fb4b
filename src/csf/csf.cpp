#include "csf.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <string_view>

#include "container.h"
#include "file_io.h"

namespace {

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

int codeFile(const char* plainPath, const char* encodedPath, const char* extension, int mode,
             int key) {
    if (!isGiven(plainPath) || !isGiven(encodedPath) || extension == nullptr ||
        !csf::isValidExtension(extension) || mode != kOnlyMode || !csf::isValidKey(key)) {
        return CSF_ERR_ARGUMENTS;
    }
    const auto plain = csf::readAtMost(plainPath, csf::kMaxPlainSize + 1);
    if (!plain) return CSF_ERR_READ;
    if (plain->size() > csf::kMaxPlainSize) return CSF_ERR_TOO_LARGE;
    return csf::replaceFileAtomically(encodedPath, csf::pack(*plain, extension, key))
               ? CSF_OK
               : CSF_ERR_WRITE;
}

int deCodeFile(const char* encodedPath, const char* folder) {
    if (!isGiven(encodedPath) || !isGiven(folder)) return CSF_ERR_ARGUMENTS;
    const std::string baseName = std::filesystem::path(encodedPath).stem().string();
    if (baseName.empty()) return CSF_ERR_ARGUMENTS;

    const auto encoded = csf::readAtMost(encodedPath, csf::maxEncodedSize() + 1);
    if (!encoded) return CSF_ERR_READ;
    const csf::Unpacked unpacked = csf::unpack(*encoded);
    if (unpacked.result != CSF_OK) return unpacked.result;

    std::string target = folder;
    if (target.back() != '/') target += '/';
    target += baseName + unpacked.extension;
    return csf::replaceFileAtomically(target, unpacked.plain) ? CSF_OK : CSF_ERR_WRITE;
}

}  // namespace

extern "C" {

int CodeFile(const char* plainPath, const char* encodedPath, const char* extension, int mode,
             int key) {
    return guarded([&] { return codeFile(plainPath, encodedPath, extension, mode, key); });
}

int DeCodeFile(const char* encodedPath, const char* folder) {
    return guarded([&] { return deCodeFile(encodedPath, folder); });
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
