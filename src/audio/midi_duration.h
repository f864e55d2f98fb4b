#pragma once

#include <string_view>

namespace kremnedol {

// At least how many seconds the Standard MIDI File `file` (the whole file) plays: its longest
// track at the fastest tempo it sets. 0 when some part of it cannot be read, and for any other
// kind of file. The synthesizer loops music that it cannot read, or that is over within a
// moment, without end, so such music must never reach it.
double shortestMidiSeconds(std::string_view file);

}  // namespace kremnedol
