#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace files {

// A scratch file stands in for the file it will become while that is written, and its name says
// whose it is: "<target>.~<program>.<process>.<machine>.<16 hex digits>.tmp", for instance
// "s.gcf.~kremnedol.4242.box.0123456789abcdef.tmp". A run killed while writing leaves it behind,
// and the name is all a later run needs to know that it may remove it.
std::string scratchPathFor(const std::string& target);

struct ScratchOwner {
    std::string program;
    long process = 0;
    std::string machine;
};

// Who made the file of that name; nullopt for any name scratchPathFor() does not make.
std::optional<ScratchOwner> scratchOwnerOf(std::string_view fileName);

// Removes from `folder` the scratch files of this program, made on this machine by this user, whose
// process has ended. Nothing else: not a running process's, not another program's, nothing but
// regular files. Returns how many went.
int sweepLeftScratchFiles(const std::string& folder);
// The same for the folder that holds `file` (the working folder for a bare name).
int sweepLeftScratchFilesBeside(const std::string& file);

}  // namespace files
