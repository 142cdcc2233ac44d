#include "setupfiles/InstallScript.h"

#include <vector>

namespace setupfiles {

void WalkInstallScript(const ProfileFile& script, const std::function<void(const std::string&)>& yield)
{
    // "none" is both the lookups' default and the script's end marker.
    static constexpr std::string_view kNone = "none";
    // Entries looked up between two checks that the file is unchanged.
    static constexpr unsigned long long kEntriesPerCheck = 256;

    std::vector<std::string> lines;
    bool ended = false;
    for (unsigned long long first = 1; !ended; first += kEntriesPerCheck) {
        script.ReadConsistently([&](const ProfileFile::View& file) {
            lines.clear();
            ended = false;
            for (unsigned long long n = first; n < first + kEntriesPerCheck; ++n) {
                std::string value = file.ReadProfileString("POST", "install" + std::to_string(n), kNone);
                if (value == kNone) {
                    ended = true;
                    return;
                }
                const auto comma = value.find(',');
                const std::string name = comma == std::string::npos ? std::string() : value.substr(0, comma);
                lines.push_back(std::move(value));
                lines.push_back(file.ReadProfileString("COMMON", name, kNone));
            }
        });
        for (const std::string& line : lines) yield(line);
    }
}

}  // namespace setupfiles
