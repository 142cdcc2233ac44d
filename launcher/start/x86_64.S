// The launcher's entry on x86-64 (launcher/Entry.cpp): the kernel enters
// with the stack pointer at argc; the ABI wants the stack 16-byte aligned
// at a call.
    .text
    .globl _start
    .type _start, @function
_start:
    xorl %ebp, %ebp
    movq %rsp, %rdi
    andq $-16, %rsp
    call LauncherStart
    hlt
    .section .note.GNU-stack,"",@progbits
