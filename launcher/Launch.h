#pragma once
// Launch: the launcher's whole work, called by its own entry point with
// what the kernel put on the stack.

int Launch(int argc, char** argv, char** envp);
