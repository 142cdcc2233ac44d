#pragma once
// Complaint: how the launcher says it cannot start the program, in one line
// on standard error and, for a person who started it from the desktop and
// sees no terminal, in a box (as autorun.sh does).

namespace launcher {

// "NAME: " and the parts joined, then exit status 1.
[[noreturn]] void Complain(const char* name, const char* const* parts);

}  // namespace launcher
