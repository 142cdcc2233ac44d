#pragma once
// RuntimeChoice: which C library the shipped programs run on, given what the
// machine has and what the folder carries. Plain data, no system calls, so
// that the rule can be tested on any machine.

namespace launcher {

// A version as glibc and the kernel number theirs: major.minor (2.36).
// Zero where there is none.
struct Version {
    int major = 0;
    int minor = 0;
    friend bool operator<(Version a, Version b) { return a.major != b.major ? a.major < b.major : a.minor < b.minor; }
};

// "2.36" (or "2.36.9000") read as a version; {0, 0} where it is not one.
Version ParseVersion(const char* text);

// Our loader and glibc (lib/runtime) where the machine's is older than ours;
// the machine's where they are even or it is newer: its libraries were
// built for it. A version that could not be read is older.
bool ChooseOurCLibrary(Version machine, Version ours);

}  // namespace launcher
