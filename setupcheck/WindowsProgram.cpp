/*
 * Turns the Windows programs found in a folder into findings about their processor, subsystem and
 * signature. CheckWindowsPrograms drives the work: it lists the names, reads each program's PE
 * header and passes it to CheckMachine, CheckSubsystem and CheckSignature in turn. The three share
 * one FileFindings, built for that program's path on the caller's vector. What is expected passes
 * in silence, except that the signature check reports in each state.
 */
#include "setupcheck/WindowsProgram.h"

#include "setupcheck/ProcessorNames.h"
#include "setupfiles/Authenticode.h"
#include "setupfiles/ProgramFile.h"

#include <optional>

namespace setupcheck {
namespace {

std::string PathIn(const std::string& folder, const std::string& name)
{
    // An empty folder must give the bare name: a slash added there would turn "Setup.exe" into
    // "/Setup.exe", a file at the root. "dist" and "dist/" both give "dist/Setup.exe".
    if (folder.empty() || folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

// A machine other than x86-64 yields exactly one warning; Arm64 differs only in its wording.
void CheckMachine(int machine, FileFindings& findings)
{
    using namespace setupfiles;
    if (machine == kPeMachineX86_64) return;
    const std::string wanted = WindowsProcessorNamed(kPeMachineX86_64);
    if (machine == kPeMachineArm64)
        findings.Add(0, Severity::Warning,
                     "a program for " + WindowsProcessorNamed(machine) + " Windows, which Windows on 64-bit PCs "
                         + "cannot run: the wizard's Windows build is for " + wanted
                         + ", which Windows on Arm runs too");
    else
        findings.Add(0, Severity::Warning,
                     "a program for " + WindowsProcessorNamed(machine)
                         + " Windows, not the wizard's Windows build, which is for " + wanted
                         + ": is it the right file?");
}

void CheckSubsystem(int subsystem, FileFindings& findings)
{
    using namespace setupfiles;
    // Subsystem 2 adds nothing and 3 gets the console warning; another value, such as 1, falls to
    // the last branch, which prints the number.
    if (subsystem == kPeSubsystemGui) return;
    if (subsystem == kPeSubsystemConsole)
        findings.Add(0, Severity::Warning,
                     "a console program: Windows opens a console window with it, and closing that window ends the "
                     "program (the wizard's Windows build is a program of the desktop, subsystem 2)");
    else
        findings.Add(0, Severity::Warning,
                     "its subsystem is " + std::to_string(subsystem)
                         + ", neither the desktop's (2) nor a console's (3): Windows does not start it as a program");
}

// Whose signature the program carries. Unsigned is the normal case until a
// release is signed, so it is a note; one that does not read is a warning,
// since Windows then takes the program for one whose signature is broken.
void CheckSignature(const std::string& path, const setupfiles::PeHeader& header, FileFindings& findings)
{
    // Opens the file afresh and finds the certificate table by the header's offset and size, so
    // header must have been read from this same path.
    const setupfiles::Signature signature = setupfiles::ReadSignature(path, header);
    switch (signature.state) {
    case setupfiles::Signature::State::Signed:
        findings.Add(0, Severity::Note,
                     "signed (Authenticode) by " + signature.signer
                         + " (whether the signature holds, Windows tells; osslsigncode verify too)");
        break;
    case setupfiles::Signature::State::Unsigned:
        findings.Add(0, Severity::Note,
                     "not signed (no Authenticode signature): Windows' SmartScreen warns a user who downloaded it "
                     "(\"Windows protected your PC\"), and company policies may block it; sign the release "
                     "(docs/windows.md)");
        break;
    case setupfiles::Signature::State::Unreadable:
        findings.Add(0, Severity::Warning,
                     "its Authenticode signature does not read (" + signature.problem
                         + "): Windows takes it for a program whose signature is broken");
        break;
    }
}

}  // namespace

WindowsPrograms CheckWindowsPrograms(const std::string& folder, std::vector<Finding>& findings)
{
    WindowsPrograms programs{setupfiles::WindowsProgramsIn(folder)};
    for (size_t i = 0; i < programs.names.size(); ++i) {
        const std::string path = PathIn(folder, programs.names[i]);
        FileFindings fileFindings(path, findings);
        // Each later program is measured against the first one listed: with A.exe and B.exe, only
        // B.exe is warned about, and the text names A.exe. This comes before the header is read,
        // so it is reported even if that read fails.
        if (i > 0)
            fileFindings.Add(0, Severity::Warning,
                             "a second Windows program, beside " + programs.names[0] + ": keep the wizard ("
                                 + std::string(setupfiles::kShippedProgramName)
                                 + ".exe) alone at the folder's top, so that a user who opens the folder knows "
                                   "which to start");
        const std::optional<setupfiles::PeHeader> header = setupfiles::ReadPeHeader(path);
        if (!header) continue;  // gone since it was listed
        CheckMachine(header->machine, fileFindings);
        CheckSubsystem(header->subsystem, fileFindings);
        CheckSignature(path, *header, fileFindings);
        // Tests the number of names, not the index: with two programs peMachine stays 0 even if
        // both have the same processor. It also stays 0 for a lone program whose header did not
        // read, so 0 does not mean that names is empty.
        if (programs.names.size() == 1) programs.peMachine = header->machine;
    }
    return programs;
}

}  // namespace setupcheck
