#pragma once

#include <string>
#include <string_view>

namespace kremnedol {

// The text without line breaks, tabs and the other control characters (below U+0020, and
// U+007F). Such a character cannot be seen, and in a file of one value per line a line break
// would split the value in two.
std::string storableText(std::string_view text);

}  // namespace kremnedol
