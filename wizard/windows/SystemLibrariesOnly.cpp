// Setup.exe's first code and its load configuration: every library loaded
// into it comes from System32, never from its own folder or the current one,
// where a browser's Downloads folder gathers files unasked (a library planted
// there would run inside the program). The libraries Windows does not keep
// as KnownDLLs are delay-loaded (cmake/DelayLoadedLibraries.cmake), so none
// of them loads before the search below is narrowed.

#include <windows.h>

extern "C" {

// MinGW-w64's start of a program of the desktop: the C runtime, the static
// initialisers (Qt's among them), then WinMain and main.
int WinMainCRTStartup();

// The program's entry point (-Wl,--entry), before all of that: an entry
// point rather than a TLS callback or an early constructor, because only it
// comes before every other code of the program's own by rule, not by the
// order in which the linker happens to lay out sections. The loader has
// bound only the static imports by then, all of them KnownDLLs.
int SetupEntry()
{
    // A LoadLibrary without flags, ours, Qt's, the delay-load helper's or
    // one inside a system library, searches System32 alone from here on.
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
    return WinMainCRTStartup();
}

// The delay-import descriptors dlltool's libraries bring (one a library, each
// in ".text$2", which the linker lays out side by side) followed by an empty
// one, as the readers of the directory wizard/windows/data_directories.py
// points at them expect (aligned as they are: no gap between).
extern const unsigned char SetupDelayImportsEnd[32];
__attribute__((section(".text$3"), used, aligned(16))) const unsigned char SetupDelayImportsEnd[32] = {};

// For Windows' own loader (10 1607 and later): the static imports, and the
// libraries they import in turn, searched in System32 alone. GNU ld does not
// point the load-config directory at this table: wizard/windows/data_directories.py
// does after the link. MinGW-w64's header names DependentLoadFlags Reserved1.
constexpr IMAGE_LOAD_CONFIG_DIRECTORY64 LoadConfiguration()
{
    IMAGE_LOAD_CONFIG_DIRECTORY64 table{};
    table.Size = sizeof table;
    table.Reserved1 = LOAD_LIBRARY_SEARCH_SYSTEM32;
    return table;
}
extern const IMAGE_LOAD_CONFIG_DIRECTORY64 _load_config_used;
__attribute__((used)) constinit const IMAGE_LOAD_CONFIG_DIRECTORY64 _load_config_used = LoadConfiguration();
}
