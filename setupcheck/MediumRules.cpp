/*
 * Looks for a regular autorun.sh directly in the folder, then walks the tree and notes names that
 * a FAT file system would refuse, shorten or confuse with one another. Each entry gets its own
 * FileFindings for its path, feeding the one shared list, and a single counter runs through the
 * whole recursion.
 */
#include "setupcheck/MediumRules.h"

#include <sys/stat.h>

#include <algorithm>
#include <dirent.h>
#include <map>
#include <string_view>
#include <vector>

namespace setupcheck {
namespace {

// Deep enough for the shipped folder (plugins/<kind>/), and a bound on a
// stray tree.
constexpr int kDeepest = 6;
constexpr size_t kMostEntries = 20000;

std::string PathIn(const std::string& folder, const std::string& name)
{
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::vector<std::string> Entries(const std::string& folder)
{
    std::vector<std::string> names;
    // opendir does not take "" for the current directory. A folder that cannot be opened gives an
    // empty list and no finding.
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    // readdir promises no order; sorting keeps the findings the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

// What a FAT file system makes of the name: nothing, a refusal, or a change.
void CheckName(const std::string& name, FileFindings& findings)
{
    for (const char c : name) {
        // Unsigned, or UTF-8 bytes from 0x80 up could be negative and pass for control characters.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || std::string_view("\"*:<>?\\|").find(c) != std::string_view::npos) {
            findings.Add(0, Severity::Note,
                         "a FAT stick cannot hold this name (it forbids control characters and \" * : < > ? \\ |)");
            return;
        }
    }
    if (name.back() == '.' || name.back() == ' ')
        findings.Add(0, Severity::Note, "a FAT stick drops the dots and spaces at the end of this name");
}

// Folds ASCII letters alone; other bytes stay as they are.
std::string Folded(std::string name)
{
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
}

void CheckTree(const std::string& folder, int depth, size_t& seen, std::vector<Finding>& all)
{
    std::map<std::string, std::string> byFoldedName;
    for (const std::string& name : Entries(folder)) {
        // As seen is shared, each level above also stops at its next entry.
        if (++seen > kMostEntries) return;
        const std::string path = PathIn(folder, name);
        FileFindings findings(path, all);
        CheckName(name, findings);
        // The earlier name stays in the map: README sorts before Readme, so the note falls on
        // Readme.
        const auto [other, isNew] = byFoldedName.try_emplace(Folded(name), name);
        if (!isNew)
            findings.Add(0, Severity::Note,
                         "differs from " + other->second
                             + " only in letter case: on a FAT stick, which does not tell case apart, one takes the "
                               "other's place");
        struct stat st {};
        // lstat does not follow links, so a link back up the tree cannot make the walk go round.
        // Names at depth 6 are still checked, but folders there are not entered.
        if (depth < kDeepest && ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            CheckTree(path, depth + 1, seen, all);
    }
}

}  // namespace

void CheckMedium(const std::string& folder, std::vector<Finding>& findings)
{
    const std::string autorun = PathIn(folder, "autorun.sh");
    struct stat st {};
    // stat follows links, so a link to a regular file will do.
    if (::stat(autorun.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        FileFindings(autorun, findings)
            .Add(0, Severity::Note,
                 "there is none: from a stick or disc, the desktop will not offer to start the wizard (put the "
                 "shipped folder's autorun.sh beside the program)");
    size_t seen = 0;
    CheckTree(folder, 1, seen, findings);
}

}  // namespace setupcheck
