/*
 * Finds a sound engine's factory in a shared library with dlopen and dlsym, trying the given
 * folder first and then the system's library search path. A failure is reported on stderr with
 * dlerror's text and yields a null factory.
 */
#include "sound_engines.h"

#include <dlfcn.h>

#include <cstdio>

namespace kremnedol {

namespace {

void* openLibrary(const std::filesystem::path& folder, const char* library) {
    if (void* handle = dlopen((folder / library).c_str(), RTLD_NOW | RTLD_LOCAL)) return handle;
    return dlopen(library, RTLD_NOW | RTLD_LOCAL);
}

}  // namespace

OpenSoundEngine loadSoundEngine(const std::filesystem::path& folder, const SoundModule& module) {
    void* handle = openLibrary(folder, module.library);
    void* factory = handle ? dlsym(handle, module.factory) : nullptr;
    if (!factory) {
        std::fprintf(stderr, "kremnedol: no sound from %s: %s\n", module.library, dlerror());
        return nullptr;
    }
    return reinterpret_cast<OpenSoundEngine>(factory);
}

}  // namespace kremnedol
