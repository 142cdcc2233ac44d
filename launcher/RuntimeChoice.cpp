#include "launcher/RuntimeChoice.h"

namespace launcher {

namespace {

// The number at text, and where it ends; -1 where no digit stands there.
int Number(const char*& text)
{
    if (*text < '0' || *text > '9') return -1;
    int value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        if (value > 100000) return -1;
        value = value * 10 + (*text - '0');
    }
    return value;
}

}  // namespace

Version ParseVersion(const char* text)
{
    if (!text) return {};
    const int major = Number(text);
    if (major < 0 || *text++ != '.') return {};
    const int minor = Number(text);
    if (minor < 0) return {};
    return {major, minor};
}

bool ChooseOurCLibrary(Version machine, Version ours) { return machine < ours; }

}  // namespace launcher
