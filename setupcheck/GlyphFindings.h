#pragma once

// The data files' characters that no font the wizard carries draws: on a
// machine without a font of its own for them, each shows as an empty box.

#include "setupcheck/Findings.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace setupcheck {

// Whether the wizard's fonts draw a character; empty where the wizard
// carries no fonts (it then draws with the machine's alone).
using DrawnCharacters = std::function<bool(char32_t)>;

// Text as the wizard shows it (UTF-8), from a line of the file.
struct ShownText {
    size_t line = 0;
    std::string_view text;  // its line breaks count on from line
};

// The first few characters, each with its code: "日 (U+65E5), 本 (U+672C)
// and 3 more".
std::string NameCharacters(const std::vector<char32_t>& characters);

// One warning for the file: the characters, the first few named, at the
// line where the first of them stands.
void WarnUndrawnCharacters(const std::vector<ShownText>& texts, const DrawnCharacters& drawn, FileFindings& findings);

}  // namespace setupcheck
