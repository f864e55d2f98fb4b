#include "host_names.h"

#include <array>

namespace kremnedol {

namespace {

// Scripts 2 and 4 both go to the same file server.
constexpr std::array<const char*, 5> kTargets{
    "www.zolotoy-rubl-bank",  // 1: the bank
    "ftp.warez-sklad",        // 2: files
    "cyber.politsiya",        // 3: the police
    "ftp.warez-sklad",        // 4: the antivirus
    "secret.lab-zashchita",   // 5: the security laboratory
};
constexpr const char* kDefenceHost = "mil-defence-net.com";
constexpr std::array<const char*, 2> kNationalDomains{".ru", ".co.uk"};

}  // namespace

std::string hostName(int script, RandomSource& random) {
    if (script < 1 || script > static_cast<int>(kTargets.size())) return kDefenceHost;
    return std::string(kTargets[script - 1]) + kNationalDomains[random.Random(2)];
}

}  // namespace kremnedol
