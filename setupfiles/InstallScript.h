#pragma once

// The walk of the install script: for each "POST" entry install1, install2,
// ... the entry itself and the "COMMON" value its name points to, up to the
// first entry that is missing or is exactly "none".

#include "setupfiles/ProfileFile.h"

#include <functional>
#include <string>
#include <string_view>

namespace setupfiles {

// One entry as the walk reads it; it logs two lines, value then common.
struct ScriptEntry {
    unsigned long long number = 0;  // n of "install<n>"
    std::string value;  // the "POST" value, whole
    std::string name;  // the text before its first comma; empty without one, or before a leading one
    std::string common;  // the "COMMON" value of that name, or "none"
};

// Why the walk stopped, at "install<number>".
struct WalkStop {
    enum Reason {
        MissingEntry,  // no such key (no file, no "POST" section, or a gap)
        NoneEntry,  // its value is exactly "none"
    };
    Reason reason = MissingEntry;
    unsigned long long number = 1;
};

// The "POST" key of entry n: "install<n>".
std::string EntryKey(unsigned long long n);

// What a "POST" key is to the walk, which asks for install1, install2, ...
struct EntryKeyKind {
    enum Kind {
        Entry,  // install<n>, n in decimal without leading zeros (number: n, or the largest for a longer one)
        LeadingZero,  // install01 and the like: never asked for
        NotAnEntry,  // any other name
    };
    Kind kind = NotAnEntry;
    unsigned long long number = 0;
};
EntryKeyKind KindOfEntryKey(std::string_view key);

using ScriptEntryVisitor = std::function<void(const ScriptEntry&)>;

// Each lookup sees the file as it is at that moment.
WalkStop WalkInstallScript(const ProfileFile& script, const ScriptEntryVisitor& visit);
// The same walk on one parsed version of the file.
WalkStop WalkInstallScript(const ParsedProfile& script, const ScriptEntryVisitor& visit);

}  // namespace setupfiles
