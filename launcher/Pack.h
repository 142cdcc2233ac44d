#pragma once
// The folder's libraries, kept in lib/libraries.pack (packaging/Pack.cmake):
// read in one sequential pass and unpacked into memory files that the
// program inherits. From a stick or a share, reading them compressed and in
// order costs far fewer bytes and requests than the pages the loader would
// fault in from the files.

namespace launcher {

struct UnpackedLibraries {
    // For the loader's --preload: what every start needs, as paths of the
    // inherited memory files, in the pack's order.
    char preload[4096] = "";
    // For the program (SETUP_PACKED_LIBRARIES): each group and its memory
    // files' descriptors, "start=5,6;xcb=9,10;wayland=12".
    char groups[2048] = "";
    // Whether what stopped it was the pack itself, missing or damaged: a
    // whole archive unpacked again mends that.
    bool damaged = false;
};

// Unpacks the pack at path; nullptr when done, else why not (a phrase that
// follows "cannot unpack PATH: ").
const char* UnpackLibraries(const char* path, UnpackedLibraries& out);

}  // namespace launcher
