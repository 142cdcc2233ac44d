// Prints the file the toolkit finds for the running program.
#include "toolkit/ExecutablePath.h"

#include <cstdio>

int main()
{
    std::fputs(toolkit::ExecutablePath().c_str(), stdout);
    return 0;
}
