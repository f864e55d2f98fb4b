/*
 * Looks a system's facts up by its exact title in a fixed table and derives the installed disk
 * size from them.
 */
#include "operating_systems.h"

namespace kremnedol {

namespace {
constexpr OsFacts kOsFacts[] = {{"Dos 5.0", 1, 2},          {"Windows 3.11", 2, 20},
                                {"Windows 95", 3, 100},     {"Windows 98", 5, 500},
                                {"Windows NT 4.0", 0, 300}, {"Windows 2000", 0, 1000}};
}  // namespace

const OsFacts* osFacts(std::string_view title) {
    for (const OsFacts& os : kOsFacts) {
        // The match is exact and case-sensitive, so a status text finds nothing and the size falls
        // back to 0.
        if (title == os.title) return &os;
    }
    return nullptr;
}

int osDiskSize(std::string_view title) {
    const OsFacts* os = osFacts(title);
    return os ? os->size : 0;
}

}  // namespace kremnedol
