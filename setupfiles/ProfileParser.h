#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace setupfiles {

// One profile file, parsed the way the Windows profile service reads it.
// Names are stored folded to ASCII lower case; values are kept whole (the
// 2047-character cut belongs to the lookup, not to the file).
class ParsedProfile {
public:
    static ParsedProfile Parse(std::string_view bytes);

    // nullptr when the section or the key is absent.
    const std::string* Find(std::string_view section, std::string_view key) const;

private:
    using Section = std::unordered_map<std::string, std::string>;
    std::unordered_map<std::string, Section> sections_;
};

// Names compare ignoring the case of ASCII letters only.
std::string FoldName(std::string_view name);

// A file with a UTF-16 byte-order mark, converted to the locale's 8-bit
// encoding; a UTF-8 mark is dropped; anything else is returned unchanged.
std::string DecodeProfileText(std::string_view bytes);

}  // namespace setupfiles
