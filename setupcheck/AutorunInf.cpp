/*
 * Judges whether a disc's autorun.inf would make Windows offer the wizard, and adds a finding
 * where it would not. CheckAutorunInf looks the file up without regard to letter case, reads it
 * whole, decodes and parses it, then passes the [AutoRun] values to the helpers for open=,
 * shellexecute=, icon= and label=. Repeated sections and keys are reported during the parse, by
 * the observer handed to it. Paths in the values are followed directory by directory against the
 * names really in the folder. A file that is missing, unreadable, too large or without the section
 * ends the check early.
 */
#include "setupcheck/AutorunInf.h"

#include "setupcheck/ProfileCheck.h"
#include "setupfiles/ProfileParser.h"
#include "setupfiles/ProgramFile.h"
#include "setupfiles/RegularFile.h"
#include "setupfiles/TextEncoding.h"

#include <sys/stat.h>

#include <algorithm>
#include <dirent.h>
#include <optional>
#include <string_view>

namespace setupcheck {
namespace {

using setupfiles::FoldedEqual;

// Also the name a finding is filed under where the folder has no such file; a file that is found
// is reported under its own spelling.
constexpr std::string_view kFileName = "autorun.inf";
constexpr std::string_view kSection = "AutoRun";

// An empty folder means the current directory, so the name then stands alone: "" and "Setup.exe"
// give "Setup.exe", where a slash between them would lead to the root. A folder that ends in a
// slash gets no second one.
std::string PathIn(const std::string& folder, std::string_view name)
{
    if (folder.empty() || folder.back() == '/') return folder + std::string(name);
    return folder + "/" + std::string(name);
}

// The entry of folder that Windows takes name for: the same name in another
// letter case too, as discs and sticks match names; the first in byte order.
std::optional<std::string> EntryNamed(const std::string& folder, std::string_view name)
{
    // readdir keeps no set order, so the least match is kept rather than the first one met. With
    // AUTORUN.INF and autorun.inf side by side the result is AUTORUN.INF, as "A" sorts before "a"
    // in bytes.
    std::optional<std::string> found;
    // opendir takes no empty path, hence the dot. A folder that cannot be opened, or a plain file
    // in its place, gives the same answer as one without the entry.
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return found;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view entryName = entry->d_name;
        if (FoldedEqual()(entryName, name) && (!found || entryName < *found)) found = std::string(entryName);
    }
    ::closedir(dir);
    return found;
}

// A path from the disc's top as Windows writes it ("bin\Setup.exe"), on this
// machine's folder; nothing where a part of it is missing.
std::optional<std::string> PathOnDisc(const std::string& folder, std::string_view windowsPath)
{
    std::string path = folder;
    size_t start = 0;
    // For "bin\Setup.exe", 13 characters long, the first turn takes "bin" (0 to 3), the second
    // "Setup.exe" (4 to 13), and start becomes 14, which ends the loop. The min turns npos into
    // the length, so that end + 1 cannot wrap round to 0 and start the walk again.
    while (start <= windowsPath.size()) {
        const size_t end = std::min(windowsPath.find_first_of("\\/", start), windowsPath.size());
        const std::string_view part = windowsPath.substr(start, end - start);
        // Empty parts come from a leading, doubled or trailing separator, and like "." they leave
        // the path where it is. An empty windowsPath therefore gives the folder itself, so callers
        // rule out an empty name first.
        if (!part.empty() && part != ".") {
            const std::optional<std::string> entry = EntryNamed(path, part);
            if (!entry) return std::nullopt;
            // The entry's real spelling goes into the path, not the one in autorun.inf: the next
            // opendir and the caller's stat may run on a file system that tells letter cases
            // apart.
            path = PathIn(path, *entry);
        }
        start = end + 1;
    }
    return path;
}

// The program of a command line: in quotes, or up to the first blank.
std::string_view ProgramOf(std::string_view command)
{
    // A command of blanks alone becomes empty here, which callers take as no program named.
    // Otherwise "bin\My Setup.exe" /s in quotes gives bin\My Setup.exe, and setup.exe /s gives
    // setup.exe. Where the closing quote is missing, the rest of the line is the program. The
    // result is a view into command and lives no longer than its text.
    command.remove_prefix(std::min(command.find_first_not_of(" \t"), command.size()));
    if (!command.empty() && command[0] == '"') {
        command.remove_prefix(1);
        return command.substr(0, command.find('"'));
    }
    return command.substr(0, command.find_first_of(" \t"));
}

// What Windows makes of a repeated [AutoRun] or a key given twice in it: the
// first counts.
class AutorunParseFindings : public setupfiles::ProfileParseObserver {
public:
    explicit AutorunParseFindings(FileFindings& findings) : findings_(findings) {}

    void OnSection(size_t line, std::string_view name, bool, size_t firstLine) override
    {
        // Set for each section as it begins, and read by OnKey for the keys that follow, so that a
        // key given twice in some other section is not reported. firstLine equals line at a
        // section's first appearance.
        inSection_ = FoldedEqual()(name, kSection);
        if (inSection_ && firstLine != line)
            findings_.Add(line, Severity::Warning,
                          "[" + std::string(name) + "] appears again: Windows reads only the section at line "
                              + std::to_string(firstLine) + ", and ignores the keys here");
    }

    void OnKey(size_t line, std::string_view key, std::string_view, KeyFate fate, size_t firstLine) override
    {
        // Other fates are passed over: the keys of a repeated [AutoRun] are covered by the one
        // warning at its heading.
        if (inSection_ && fate == KeyFate::RepeatedKey)
            findings_.Add(line, Severity::Warning,
                          std::string(key) + "= is given again: Windows takes the first, at line "
                              + std::to_string(firstLine));
    }

    void OnIgnored(size_t, std::string_view, IgnoredWhy) override {}

private:
    FileFindings& findings_;
    bool inSection_ = false;
};

// The program the advice in a finding names: the first in the list, or the shipped program's name
// with .exe where the folder has none. Callers may thus pass an empty list.
std::string WindowsProgramName(const std::vector<std::string>& windowsPrograms)
{
    return windowsPrograms.empty() ? std::string(setupfiles::kShippedProgramName) + ".exe" : windowsPrograms[0];
}

// open=: the program AutoPlay offers to run, which must be a Windows program.
void CheckOpen(const std::string& folder, std::string_view command, size_t line,
               const std::vector<std::string>& windowsPrograms, FileFindings& findings)
{
    const std::string program(ProgramOf(command));
    const std::string named = "open= names " + program;
    const std::string instead = ": name the Windows program, " + WindowsProgramName(windowsPrograms);
    const std::optional<std::string> path = PathOnDisc(folder, program);
    struct stat st {};
    // stat follows symbolic links, so a link whose target is gone counts as a program the folder
    // does not hold.
    if (!path || ::stat(path->c_str(), &st) != 0) {
        findings.Add(line, Severity::Warning, named + ", which the folder does not hold: Windows cannot start it");
        return;
    }
    if (!S_ISREG(st.st_mode)) {
        findings.Add(line, Severity::Warning, named + ", which is not a file" + instead);
        return;
    }
    // From here the file's content decides, not its extension. A PE header marked as a program
    // passes without a finding; a PE file without that mark is a library. The ELF test comes only
    // after PE has been ruled out, and serves to give the likelier mistake its own wording.
    const std::optional<setupfiles::PeHeader> header = setupfiles::ReadPeHeader(*path);
    if (header && header->program) return;
    if (header)
        findings.Add(line, Severity::Warning, named + ", a Windows library (DLL), not a program" + instead);
    else if (setupfiles::ElfMachine(*path))
        findings.Add(line, Severity::Warning, named + ", a Linux program, which Windows cannot start" + instead);
    else
        findings.Add(line, Severity::Warning, named + ", which is no Windows program" + instead);
}

// shellexecute= opens any file by its type, and icon= may name an icon
// file: each only needs to be there.
void CheckNamedFile(const std::string& folder, std::string_view key, std::string_view file, size_t line,
                    const std::string& consequence, FileFindings& findings)
{
    if (!PathOnDisc(folder, file))
        findings.Add(line, Severity::Warning,
                     std::string(key) + "= names " + std::string(file)
                         + ", which the folder does not hold: " + consequence);
}

// label=: the name Explorer gives the disc, best the pages' own title.
void CheckLabel(const setupfiles::ParsedProfile& profile, bool utf16, const std::string& title, FileFindings& findings)
{
    const std::optional<std::string_view> label = profile.Find(kSection, "label");
    // An empty label= counts as none. The finding then stands at the section's line, as the key
    // may have no line of its own.
    if (!label || label->empty()) {
        findings.Add(profile.LineOf(kSection), Severity::Note,
                     "[AutoRun] has no label=: Explorer names the disc by its volume label, not by the product's "
                     "title \""
                         + title + "\"");
        return;
    }
    const size_t line = profile.LineOf(kSection, "label");
    // Pure ASCII reads the same in UTF-8 and in Windows' ANSI code pages, so only a byte with its
    // top bit set makes the encoding matter.
    const bool ascii = std::all_of(label->begin(), label->end(), [](char c) { return (c & 0x80) == 0; });
    // Windows reads a file without a UTF-16 mark in its own ANSI code page,
    // which UTF-8 is not.
    if (!utf16 && !ascii && setupfiles::IsValidUtf8(*label)) {
        findings.Add(line, Severity::Warning,
                     "label= is UTF-8, which Windows reads in the code page of its own language: Explorer names "
                     "the disc in garbled letters; save autorun.inf as UTF-16 with a byte-order mark (Notepad's "
                     "\"UTF-16 LE\")");
        return;
    }
    // Reached only by a label Windows can read as meant, or one whose bytes are not UTF-8. The
    // label is decoded before it is compared, as title is decoded text already.
    if (setupfiles::DecodeDataText(*label) != title)
        findings.Add(line, Severity::Note,
                     "label= is " + Quoted(*label) + ", where the pages are captioned \"" + title
                         + "\": Explorer names the disc " + Quoted(*label));
}

}  // namespace

void CheckAutorunInf(const std::string& folder, const std::vector<std::string>& windowsPrograms,
                     const std::string& title, std::vector<Finding>& findings)
{
    const std::optional<std::string> name = EntryNamed(folder, kFileName);
    if (!name) {
        if (!windowsPrograms.empty())
            FileFindings(PathIn(folder, kFileName), findings)
                .Add(0, Severity::Note,
                     "there is none: from a disc, Windows will not offer to start " + windowsPrograms[0]
                         + " (a stick needs none: Windows 7 and later start nothing from a stick's autorun.inf)");
        return;
    }
    FileFindings fileFindings(PathIn(folder, *name), findings);
    if (windowsPrograms.empty())
        fileFindings.Add(0, Severity::Warning,
                         "there is no Windows program (a .exe file) at the folder's top for it to start");
    const std::optional<setupfiles::RegularFile> file = setupfiles::RegularFile::Open(fileFindings.File());
    if (!file) {
        fileFindings.Add(0, Severity::Warning,
                         "not a regular file that can be read: Windows starts nothing from the disc");
        return;
    }
    // Tested before the read, so that a huge file under this name is not taken into memory. The
    // shift gives whole MiB, rounded down: 5.5 MiB would read as 5.
    if (file->Identity().size > kLargestProfileChecked) {
        fileFindings.Add(0, Severity::Error,
                         "the file is " + std::to_string(file->Identity().size >> 20)
                             + " MiB long, more than an autorun.inf holds: not checked");
        return;
    }
    std::string bytes;
    if (!file->Read([&](std::string_view chunk) {
            bytes.append(chunk);
            return true;
        })) {
        fileFindings.Add(0, Severity::Warning, "cannot be read: not checked");
        return;
    }
    // The mark has to be looked at before the parse below, which moves the bytes away. CheckLabel
    // needs it later, when only decoded text is left.
    const setupfiles::TextEncoding mark = setupfiles::EncodingMarked(bytes);
    const bool utf16 = mark == setupfiles::TextEncoding::Utf16LE || mark == setupfiles::TextEncoding::Utf16BE;
    AutorunParseFindings parseFindings(fileFindings);
    const setupfiles::ParsedProfile profile
        = setupfiles::ParsedProfile::Parse(setupfiles::DecodeProfileText(std::move(bytes)), &parseFindings);

    // LineOf gives 0 where there is no such section; lines count from 1.
    if (!profile.LineOf(kSection)) {
        fileFindings.Add(0, Severity::Warning, "there is no [AutoRun] section: Windows starts nothing from the disc");
        return;
    }
    const std::optional<std::string_view> open = profile.Find(kSection, "open");
    const std::optional<std::string_view> shellExecute = profile.Find(kSection, "shellexecute");
    // open= and shellexecute= are judged apart, and either one is enough to spare the file the
    // warning below. A value that names no program, such as blanks or a pair of quotes with
    // nothing between, counts as a missing key.
    if (open && !ProgramOf(*open).empty())
        CheckOpen(folder, *open, profile.LineOf(kSection, "open"), windowsPrograms, fileFindings);
    if (shellExecute && !ProgramOf(*shellExecute).empty())
        CheckNamedFile(folder, "shellexecute", ProgramOf(*shellExecute), profile.LineOf(kSection, "shellexecute"),
                       "Windows opens nothing", fileFindings);
    if ((!open || ProgramOf(*open).empty()) && (!shellExecute || ProgramOf(*shellExecute).empty()))
        fileFindings.Add(profile.LineOf(kSection), Severity::Warning,
                         "[AutoRun] has no open=: Windows offers nothing to start from the disc (open="
                             + WindowsProgramName(windowsPrograms) + " starts the wizard)");
    // "setup.exe,0" is looked up as "setup.exe", and "setup.ico ,0" loses the blank before its
    // comma too. Without a comma the whole value is the file. An icon= that names nothing is
    // passed over.
    if (const std::optional<std::string_view> icon = profile.Find(kSection, "icon")) {
        // "file,index": the index picks one of the file's icons.
        std::string_view iconFile = icon->substr(0, icon->find(','));
        while (!iconFile.empty() && (iconFile.back() == ' ' || iconFile.back() == '\t')) iconFile.remove_suffix(1);
        if (!iconFile.empty())
            CheckNamedFile(folder, "icon", iconFile, profile.LineOf(kSection, "icon"),
                           "Explorer shows the drive's plain icon", fileFindings);
    }
    CheckLabel(profile, utf16, title, fileFindings);
}

}  // namespace setupcheck
