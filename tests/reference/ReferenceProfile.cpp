/*
 * Looks up one key of one section in the bytes of an INI-style file, starting afresh at each call.
 * The bytes become UTF-8 text, the text becomes lines, and ReadProfileString walks these while it
 * tracks the section names met so far and whether the current block is the wanted one. The first
 * matching key ends the walk; without one the default stands. Lines, names and values are views
 * into the local text, which must outlive them; only the answer is a copy.
 */
#include "tests/reference/ReferenceProfile.h"

#include <string>
#include <vector>

namespace reference {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

std::string_view TrimSpaces(std::string_view s)
{
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Without a NUL, find gives npos and substr keeps the whole view.
std::string_view CutAtNul(std::string_view s) { return s.substr(0, s.find('\0')); }

// Only A to Z are folded. Bytes of multi-byte characters must match exactly, so an accented
// capital differs from its small letter.
bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Lead byte first, then six bits per byte: 0xE9 has 3 above its low six bits and 0x29 in them,
// giving C3 A9.
void PutUtf8(std::string& out, unsigned long c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// The file's text: UTF-16 (either mark) as UTF-8, a UTF-8 mark skipped.
std::string TextOf(const std::string& bytes)
{
    const bool little = bytes.rfind("\xFF\xFE", 0) == 0;
    const bool big = bytes.rfind("\xFE\xFF", 0) == 0;
    if (!little && !big) return bytes.rfind("\xEF\xBB\xBF", 0) == 0 ? bytes.substr(3) : bytes;
    std::vector<unsigned long> units;
    // Starts behind the two-byte mark; an odd last byte is dropped.
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        // The cast keeps bytes above 0x7F from being sign-extended where char is signed.
        const unsigned long a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(little ? (b << 8 | a) : (a << 8 | b));
    }
    std::string text;
    for (size_t i = 0; i < units.size(); ++i) {
        const unsigned long u = units[i];
        const bool high = u >= 0xD800 && u <= 0xDBFF, low = u >= 0xDC00 && u <= 0xDFFF;
        if (high && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            PutUtf8(text, 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            // Half a pair on its own has no UTF-8 form, so the replacement character stands in for
            // it.
            PutUtf8(text, high || low ? 0xFFFD : u);
        }
    }
    return text;
}

std::vector<std::string_view> LinesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        // CR LF is one line end; otherwise each such pair would add an empty line.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // Text that ends in a line break yields no extra empty line.
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

std::string ReadProfileString(const std::optional<std::string>& bytes, std::string_view sectionArg,
                              std::string_view keyArg, std::string_view defaultArg)
{
    const std::string_view section = TrimSpaces(sectionArg);
    const std::string_view key = TrimSpaces(keyArg);
    // The default loses its trailing spaces (npos + 1 is 0: all spaces).
    std::string answer(defaultArg.substr(0, defaultArg.find_last_not_of(' ') + 1));

    if (bytes) {
        const std::string text = TextOf(*bytes);
        std::vector<std::string_view> sectionsSeen;
        bool inSection = false;
        for (const std::string_view raw : LinesOf(text)) {
            const std::string_view line = TrimBlanks(raw);
            if (line.empty() || line[0] == '\0' || line[0] == ';') continue;
            if (line[0] == '[') {
                // For "[Info]" find gives 5, so four characters are taken from index 1. Without a
                // bracket npos - 1 exceeds what is left, and the rest of the line is the name.
                const std::string_view name = TrimBlanks(CutAtNul(line.substr(1, line.find(']') - 1)));
                bool seen = false;
                // Compared before the name is added, or it would match itself and no section would
                // ever count.
                for (const std::string_view other : sectionsSeen) seen = seen || SameName(other, name);
                sectionsSeen.push_back(name);
                // A section counts only in its first block.
                inSection = !seen && SameName(name, section);
                continue;
            }
            // The first equals sign splits the line; later ones belong to the value.
            const size_t equals = line.find('=');
            if (!inSection || equals == std::string_view::npos) continue;
            if (!SameName(TrimBlanks(CutAtNul(line.substr(0, equals))), key)) continue;
            std::string_view value = TrimBlanks(CutAtNul(line.substr(equals + 1)));
            // The size check keeps a lone quote from pairing with itself. One pair is removed, and
            // blanks inside it stay.
            if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
                value = value.substr(1, value.size() - 2);
            answer = value;
            break;
        }
    }
    // The limit counts bytes of UTF-8, not characters, and holds for the default too.
    return answer.substr(0, 2047);
}

}  // namespace reference
