// The launcher's entry on aarch64 (launcher/Entry.cpp): the kernel enters
// with the stack pointer at argc, 16-byte aligned as the ABI wants it.
    .text
    .globl _start
    .type _start, %function
_start:
    mov x29, #0
    mov x30, #0
    mov x0, sp
    bl LauncherStart
    brk #0
    .section .note.GNU-stack,"",%progbits
