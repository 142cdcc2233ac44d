#pragma once

// ProgramFile: which files of a folder are the wizard's programs: the Linux
// one by the rule packaging/autorun.sh starts it by, and the Windows one
// (Setup.exe) that a disc's autorun.inf names.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace setupfiles {

// The name the program ships under.
inline constexpr std::string_view kShippedProgramName = "Setup";
// Shipped beside the program, and never taken for it.
inline constexpr std::string_view kCheckerFileName = "setupcheck";

// The names of the folder's programs, in byte order: its entries, hidden
// ones aside, that are regular files (through a symbolic link too, as
// autorun.sh's "test -f" sees them), readable, beginning with ELF's magic
// bytes, and not named setupcheck. The folder's program is the one when
// there is exactly one; autorun.sh refuses to choose between two.
std::vector<std::string> ProgramsIn(const std::string& folder);

// The processor an ELF file is for, as its header names it (e_machine: 62
// for x86-64, 183 for aarch64, ...); nothing where the file is no ELF file.
std::optional<int> ElfMachine(const std::string& path);

// The processors of Windows programs, as the COFF header names them.
inline constexpr int kPeMachineX86_64 = 0x8664;
inline constexpr int kPeMachineArm64 = 0xaa64;
inline constexpr int kPeMachineI386 = 0x14c;
// The subsystems a Windows program runs in: the desktop's, or a console of its own.
inline constexpr int kPeSubsystemGui = 2;
inline constexpr int kPeSubsystemConsole = 3;

// What the headers of a PE file (a Windows program or library) say of it.
struct PeHeader {
    int machine = 0;  // kPeMachineX86_64, ...
    int subsystem = 0;  // kPeSubsystemGui, ...
    bool program = false;  // an executable image, not a library (DLL)
    // The certificate table (an Authenticode signature): its offset in the
    // file and its size; 0 and 0 where the image has none.
    uint32_t certificatesAt = 0;
    uint32_t certificatesSize = 0;
};

// The headers of the PE image at path (through links): the "MZ" stub, the
// "PE\0\0" signature where its e_lfanew points, the COFF header and the
// optional header of a 32- or 64-bit image, as far as its subsystem, and
// its certificate table's data directory where it has one; nothing for any
// other file.
std::optional<PeHeader> ReadPeHeader(const std::string& path);
std::optional<int> PeMachine(const std::string& path);

// The names of the folder's Windows programs, in byte order: its entries,
// hidden ones aside, named *.exe in any letter case (what Windows starts),
// that are regular files and PE programs by their headers.
std::vector<std::string> WindowsProgramsIn(const std::string& folder);

}  // namespace setupfiles
