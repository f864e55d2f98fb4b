#pragma once

#include <QString>
#include <string>

namespace kremnedol {

// "Name|*.a;*.b|Other|*.c", the game's way of listing file kinds, as Qt writes it:
// "Name (*.a *.b);;Other (*.c)".
QString qtFileFilter(const std::string& filter);

}  // namespace kremnedol
