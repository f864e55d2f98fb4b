#pragma once

#include <string>

namespace csf {

// XORs the bytes with a stream drawn from the key. It hides the content from a casual look, no
// more; applying it twice with the same key gives the bytes back.
void applyKeyStream(std::string& bytes, int key);

}  // namespace csf
