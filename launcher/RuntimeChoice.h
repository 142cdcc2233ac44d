#pragma once
// RuntimeChoice: which C library and which C++ runtime the shipped programs
// run on, given what the machine has and what the folder carries. Plain
// data, no system calls, so that the rule can be tested on any machine.

namespace launcher {

// A version as glibc and libstdc++ number theirs: major.minor (2.36), or
// the last part of GLIBCXX_3.4.N in minor. Zero where there is none.
struct Version {
    int major = 0;
    int minor = 0;
    friend bool operator<(Version a, Version b) { return a.major != b.major ? a.major < b.major : a.minor < b.minor; }
};

// "2.36" (or "2.36.9000") read as a version; {0, 0} where it is not one.
Version ParseVersion(const char* text);

struct RuntimeChoice {
    bool ourCLibrary = false;  // our loader and glibc (lib/runtime) instead of the machine's
    bool ourCxxRuntime = false;  // our libstdc++ and libgcc_s (lib/c++) first
};

// Each runtime is the newer of the machine's and ours, the machine's where
// they are even: its libraries and its GL driver were built for it. A
// machine with no C++ runtime at all has version {0, 0}.
RuntimeChoice ChooseRuntime(Version machineC, Version ourC, Version machineCxx, Version ourCxx);

}  // namespace launcher
