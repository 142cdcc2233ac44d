#pragma once

// FontSubsetter: a font cut down to some characters, with HarfBuzz's
// subsetter from the machine setupcheck runs on (libharfbuzz-subset), loaded
// only when asked for: the users' folder has no use for it. It is loaded
// apart from the folder's own libraries (a namespace of its own), so that a
// newer subsetter never meets the folder's older HarfBuzz. The shaping rules
// stay whole (Arabic joining, marks), as the subsetter keeps them by default.

#include <set>
#include <string>

namespace setupcheck {

// Whether this machine has a subsetter to load; error says what to install
// where it has none.
bool SubsetterReady(std::string& error);

// The font file's bytes cut down to the characters (and what shaping them
// needs); empty, with error saying why, where that cannot be done.
std::string SubsetFont(const std::string& file, int face, const std::set<char32_t>& characters, std::string& error);

}  // namespace setupcheck
