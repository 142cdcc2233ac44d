// The launcher's entry point, in place of the C runtime's start files.
//
// The launcher must start on every glibc from 2.28 on, but start files
// built with glibc 2.34 or later call __libc_start_main@GLIBC_2.34. In a
// dynamically linked program the loader has already initialised the C
// library (its constructors ran before this entry), so all that is left is
// to find argc, argv and the environment on the stack, run the
// constructors the start files would have, and launch. The processor's own
// entry, _start (launcher/start/<processor>.S), hands this the stack as the
// kernel left it.

#include "launcher/Launch.h"

#include <cstdlib>

using Constructor = void (*)(int, char**, char**);
// The loader runs only the preinit array of the program it starts.
extern "C" Constructor __init_array_start[], __init_array_end[];

extern "C" [[noreturn]] __attribute__((used)) void LauncherStart(long* stack)
{
    const int argc = static_cast<int>(stack[0]);
    char** argv = reinterpret_cast<char**>(stack + 1);
    char** envp = argv + argc + 1;
    for (Constructor* run = __init_array_start; run != __init_array_end; ++run) (*run)(argc, argv, envp);
    std::exit(Launch(argc, argv, envp));
}
