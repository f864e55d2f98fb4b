#pragma once

#include <string>

#include "ports/random_source.h"

namespace kremnedol {

// The sites the missions break into. Scripts 1 to 5 reach their target under a Russian or a
// British domain, 1 in 2 each; the Pentagon script's host is always the same commercial one.
std::string hostName(int script, RandomSource& random);

}  // namespace kremnedol
