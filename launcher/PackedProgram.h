#pragma once
// PackedProgram: a program as the folder keeps it, compressed
// (libexec/<program>.zst: zstd frames, each a part of the program): read in
// one pass and unpacked into a memory file, the parts side by side on the
// machine's processors, from which the loader maps it. A stick or a share is
// read for a third of the wizard's bytes, in a few large requests, where the
// loader's mapping of the file itself read most of it a page at a time.
// setupcheck, which holds much of the wizard's code, is kept compressed
// against the wizard (zstd's --patch-from): the download carries it for a
// tenth of its size.

namespace launcher {

struct UnpackedProgram {
    int file = -1;  // the memory file, open across exec
    const char* failed = nullptr;  // the file that could not be unpacked
    bool damaged = false;  // it is there and not whole: the archive is to be unpacked again
};

// Unpacks the file at path into a memory file named name, against the
// program at reference where that is not null; nullptr where it did, else
// why not ("it is cut short", "it is damaged", ...), of unpacked.failed.
const char* UnpackProgram(const char* path, const char* reference, const char* name, UnpackedProgram& unpacked);

}  // namespace launcher
