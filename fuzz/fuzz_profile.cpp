// Profile text: the real reader against the reference reading of the rules,
// looked up with names the input itself holds, their case and padded
// variants, and absent names.

#include "fuzz/FuzzCheck.h"
#include "setupfiles/ProfileParser.h"
#include "tests/reference/ReferenceProfile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Compares two readers of profile text on the same input. Section and key names are gathered from
// the decoded text, multiplied by Variants into other spellings, and paired off for 40 lookups.
// Each pair is asked of the parsed profile and of the reference, then of both again with no file
// at all; the first difference ends the process.
std::vector<std::string> Variants(const std::vector<std::string>& names)
{
    std::vector<std::string> out;
    for (const std::string& name : names) {
        std::string upper = name, lower = name;
        // Only ASCII letters change case; bytes of other characters stay as they are.
        for (char& c : upper) c = (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
        for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
        for (const std::string& v : {name, upper, lower, " " + name + "  ", name + "\t"}) out.push_back(v);
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = setupfiles::DecodeProfileText(bytes);
    const setupfiles::ParsedProfile profile = setupfiles::ParsedProfile::Parse(text);

    // Names as the file spells them: after "[" up to "]", and before "=".
    std::vector<std::string> sections = {"", "absent"}, keys = {"", "absent"};
    size_t start = 0;
    // At most 16 pieces are looked at. A CR LF pair ends two of them, the second empty, so such a
    // file gives names from its first 8 lines.
    for (int line = 0; line < 16 && start < text.size(); ++line) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        const std::string l = text.substr(start, end - start);
        // For "[abc]" the count is 4 - 0 - 1 = 3. Without a "]" it becomes huge and substr stops
        // at the line's end, so "[abc" gives "abc" too.
        if (const size_t open = l.find('['); open != std::string::npos)
            sections.push_back(l.substr(open + 1, l.find(']', open) - open - 1));
        if (const size_t equals = l.find('='); equals != std::string::npos) keys.push_back(l.substr(0, equals));
        start = end + 1;
    }
    // The two names each list starts with give ten variants, so the remainders below never divide
    // by zero.
    const std::vector<std::string> sectionNames = Variants(sections), keyNames = Variants(keys);
    const char* defaults[] = {"dflt", "  one two  ", "", "   "};

    // A spread of pairs: the reference rescans the file for each lookup.
    for (size_t i = 0; i < 40; ++i) {
        // The input's length shifts where the sections start. With ten names, steps of 7 reach all
        // of them in ten rounds.
        const std::string& section = sectionNames[(i * 7 + bytes.size()) % sectionNames.size()];
        const std::string& key = keyNames[(i * 13 + i / 5) % keyNames.size()];
        const char* defaultValue = defaults[i % 4];
        const std::string real = setupfiles::ParsedProfile::Lookup(&profile, section, key, defaultValue);
        // The reference gets the raw bytes, not the decoded text, so a difference in decoding
        // shows here as well.
        const std::string expected = reference::ReadProfileString(bytes, section, key, defaultValue);
        fuzz::Require(real == expected, "the reader answers as the reference does",
                      "[" + section + "] " + key + ": real \"" + real + "\", reference \"" + expected + "\"");
        const std::string absent = setupfiles::ParsedProfile::Lookup(nullptr, section, key, defaultValue);
        fuzz::Require(absent == reference::ReadProfileString(std::nullopt, section, key, defaultValue),
                      "no file gives the default as the reference does", defaultValue);
    }
    return 0;
}
