#pragma once

// Which encoding the wizard reads a data file's text in, as findings: a
// byte-order mark, UTF-8, the code page of the user's locale, or a mix.

#include "setupcheck/Findings.h"

#include <string_view>

namespace setupcheck {

// settings.dat or install.dat, as read from disk.
void NoteProfileEncoding(std::string_view bytes, FileFindings& findings);
// text.dat, as read from disk (up to its first NUL byte where it has no mark).
void NoteTextFileEncoding(std::string_view bytes, FileFindings& findings);

}  // namespace setupcheck
