#include "toolkit/DisplayStart.h"

namespace toolkit {

bool PrepareDisplay(const std::string&, std::string&) { return true; }

}  // namespace toolkit
