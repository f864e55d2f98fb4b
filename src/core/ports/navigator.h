#pragma once

#include <string_view>

namespace kremnedol {

enum class Modality {
    Modal,     // takes the input from every other window; show() returns when it closes
    Modeless,  // the other windows stay usable
    // Takes the input from every window open so far, modal ones included, until it closes;
    // show() returns at once, so the clock that opened it goes on ticking.
    ModalNonBlocking,
};

// Opens and closes windows by their window names ("TForm20"). Models ask it; they never build
// views.
class Navigator {
public:
    virtual ~Navigator() = default;
    virtual void show(std::string_view window, Modality modality) = 0;
    virtual void close(std::string_view window) = 0;
};

// Ends the program. quit() needs no confirmation; the program exits once the current handler
// returns.
class Application {
public:
    virtual ~Application() = default;
    virtual void quit() = 0;
};

}  // namespace kremnedol
