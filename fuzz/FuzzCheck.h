#pragma once

// What the fuzz targets share: a failed property prints what broke and ends
// the process, which libFuzzer (or the replay) reports with the input.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

inline std::string Printable(std::string_view s)
{
    std::string out;
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F && b != '\\') {
            out += c;
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
        }
    }
    return out;
}

inline void Require(bool holds, const char* property, std::string_view detail = {})
{
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n%s\n", property, Printable(detail).c_str());
    std::abort();
}

}  // namespace fuzz
