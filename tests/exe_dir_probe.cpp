// Prints the file the toolkit finds for the running program; with --name,
// the name the process then bears instead.
#include "toolkit/ExecutablePath.h"

#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--name") == 0) {
        toolkit::NameProcessAfter(toolkit::ExecutablePath());
        char name[32] = "";
        if (std::FILE* comm = std::fopen("/proc/self/comm", "r")) {
            if (!std::fgets(name, sizeof name, comm)) name[0] = '\0';
            std::fclose(comm);
        }
        std::fputs(name, stdout);
        return 0;
    }
    std::fputs(toolkit::ExecutablePath().c_str(), stdout);
    return 0;
}
