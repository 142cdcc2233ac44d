#include "setupfiles/InstallScript.h"

#include <vector>

namespace setupfiles {
namespace {

// "none" is both the lookups' default and the script's end marker.
constexpr std::string_view kNone = "none";

// Entries first, first + 1, ... up to count of them, through lookUp; false
// once the script has ended.
template <class LookUp>
bool WalkEntries(unsigned long long first, unsigned long long count, const LookUp& lookUp,
                 std::vector<std::string>& lines)
{
    for (unsigned long long n = first; n < first + count; ++n) {
        std::string value = lookUp("POST", "install" + std::to_string(n));
        if (value == kNone) return false;
        const auto comma = value.find(',');
        const std::string name = comma == std::string::npos ? std::string() : value.substr(0, comma);
        lines.push_back(std::move(value));
        lines.push_back(lookUp("COMMON", name));
    }
    return true;
}

}  // namespace

void WalkInstallScript(const ProfileFile& script, const std::function<void(const std::string&)>& yield)
{
    // Entries looked up between two checks that the file is unchanged.
    static constexpr unsigned long long kEntriesPerCheck = 256;

    std::vector<std::string> lines;
    bool ended = false;
    for (unsigned long long first = 1; !ended; first += kEntriesPerCheck) {
        script.ReadConsistently([&](const ProfileFile::View& file) {
            lines.clear();
            ended = !WalkEntries(
                first, kEntriesPerCheck,
                [&](std::string_view section, const std::string& key) {
                    return file.ReadProfileString(section, key, kNone);
                },
                lines);
        });
        for (const std::string& line : lines) yield(line);
    }
}

void WalkInstallScript(const ParsedProfile& script, const std::function<void(const std::string&)>& yield)
{
    std::vector<std::string> lines;
    WalkEntries(
        1, ~0ull - 1,
        [&](std::string_view section, const std::string& key) {
            return ParsedProfile::Lookup(&script, section, key, kNone);
        },
        lines);
    for (const std::string& line : lines) yield(line);
}

}  // namespace setupfiles
