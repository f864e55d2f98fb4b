#pragma once

#include "ports/navigator.h"

namespace kremnedol {

// Ends the program once the running handler has returned to the event loop.
class QtApplication : public Application {
public:
    void quit() override;
};

}  // namespace kremnedol
