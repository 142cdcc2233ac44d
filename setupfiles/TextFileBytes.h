#pragma once

// Reading text.dat's bytes as the information page does: enough to show the
// text, or to tell that it is over the text box's capacity, never more.

#include "setupfiles/RegularFile.h"

#include <cstddef>
#include <optional>
#include <string>

namespace setupfiles {

// The most text a text box takes, in UTF-16 code units (characters, for text
// without emoji and the like); a larger text is refused whole.
inline constexpr size_t kTextBoxCapacity = 16 * 1024 * 1024;

// The file's bytes, up to the first NUL byte where that ends the text, and
// no more than it takes to know that the text is over the capacity (no
// encoding takes more than three bytes for one code unit). Nothing when
// reading fails.
std::optional<std::string> ReadTextFileBytes(const RegularFile& file);

}  // namespace setupfiles
