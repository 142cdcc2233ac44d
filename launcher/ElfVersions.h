#pragma once
// ElfVersions: the symbol versions a shared object defines, read from its
// file (its dynamic section's version definitions), without loading it.

#include "launcher/RuntimeChoice.h"

namespace launcher {

// The highest N of the versions FAMILY.N that the shared object at path
// defines (FAMILY alone counts as 0), as {0, N}; {0, 0} where it defines
// none, or cannot be read as a 64-bit ELF file. GLIBCXX_3.4.30 is {0, 30}
// for the family "GLIBCXX_3.4".
Version HighestDefinedVersion(const char* path, const char* family);

}  // namespace launcher
