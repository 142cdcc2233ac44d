#include "InstallScript.h"

namespace setupfiles {

void WalkInstallScript(const ProfileFile& script, const std::function<void(const std::string&)>& yield)
{
    // "none" is both the lookups' default and the script's end marker.
    static constexpr std::string_view kNone = "none";
    for (unsigned long long n = 1;; ++n) {
        const std::string value = script.ReadProfileString("POST", "install" + std::to_string(n), kNone);
        if (value == kNone) return;
        const auto comma = value.find(',');
        const std::string name = comma == std::string::npos ? std::string() : value.substr(0, comma);
        yield(value);
        yield(script.ReadProfileString("COMMON", name, kNone));
    }
}

}  // namespace setupfiles
