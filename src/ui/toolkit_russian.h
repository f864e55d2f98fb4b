#pragma once

#include <QCoreApplication>

namespace kremnedol {

// The game speaks Russian, so do the toolkit's own dialogs (file choice, buttons): Qt's own
// Russian translation is installed when the system has it. Returns whether it was found.
bool installToolkitRussian(QCoreApplication& application);

}  // namespace kremnedol
