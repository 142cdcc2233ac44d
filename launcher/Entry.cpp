// The launcher's entry point, in place of the C runtime's start files.
//
// The launcher must start on every glibc from 2.28 on, but start files
// built with glibc 2.34 or later call __libc_start_main@GLIBC_2.34. In a
// dynamically linked program the loader has already initialised the C
// library (its constructors ran before this entry), so all that is left is
// to find argc, argv and the environment on the stack and launch. The
// launcher has no constructors of its own for start files to run.

#include "launcher/Launch.h"

#include <cstdlib>

extern "C" [[noreturn]] __attribute__((used)) void LauncherStart(long* stack)
{
    const int argc = static_cast<int>(stack[0]);
    char** argv = reinterpret_cast<char**>(stack + 1);
    std::exit(Launch(argc, argv, argv + argc + 1));
}

// The kernel enters with the stack pointer at argc; the ABI wants the
// stack 16-byte aligned at a call.
asm(R"(
    .text
    .globl _start
    .type _start, @function
_start:
    xorl %ebp, %ebp
    movq %rsp, %rdi
    andq $-16, %rsp
    call LauncherStart
    hlt
)");
