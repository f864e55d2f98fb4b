/*
 * Makes a new folder with a unique name under the system temporary directory, and deletes it with
 * all its contents when destroyed.
 */
#include "temp_dir.h"

#include <random>
#include <string>

namespace kremnedol::testing {

TempDir::TempDir() {
    std::random_device device;
    const auto base = std::filesystem::temp_directory_path();
    do {
        path_ = base / ("kremnedol-" + std::to_string(device()));
    } while (!std::filesystem::create_directory(path_));
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace kremnedol::testing
