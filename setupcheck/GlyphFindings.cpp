/*
 * Decodes the shown texts into code points, asks the caller's test about each visible one and
 * gathers the refused ones into a single warning. A set keeps a character from being counted
 * twice, while a vector beside it keeps the order of first meeting, in which the characters are
 * then named. Lines are counted on from each text's own starting line.
 */
#include "setupcheck/GlyphFindings.h"

#include "setupfiles/TextEncoding.h"

#include <cstdio>
#include <set>
#include <string>

namespace setupcheck {
namespace {

constexpr size_t kNamed = 8;

// Characters that take no glyph of their own: controls, and the marks that
// steer direction, joining, breaking and variants.
bool Invisible(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || (c >= 0x200B && c <= 0x200F)
        || (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF
        || (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0xE0100 && c <= 0xE01EF);
}

// The next code point of UTF-8 text; a stray byte counts as itself.
char32_t Next(std::string_view text, size_t& i)
{
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    const size_t length = lead < 0x80 ? 1
        : (lead >> 5) == 0x6          ? 2
        : (lead >> 4) == 0xE          ? 3
        : (lead >> 3) == 0x1E         ? 4
                                      : 1;
    // A sequence cut short by the end of the text is taken byte by byte, so no read passes the end
    // and i still moves on.
    if (length == 1 || i + length > text.size()) {
        ++i;
        return lead;
    }
    // For E6 97 A5 the length is 3: the mask 0x0F leaves 6, and six bits from each later byte give
    // U+65E5.
    char32_t c = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) c = (c << 6) | (byte(i + k) & 0x3F);
    i += length;
    return c;
}

}  // namespace

std::string NameCharacters(const std::vector<char32_t>& characters)
{
    std::string named;
    for (size_t i = 0; i < characters.size() && i < kNamed; ++i) {
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(characters[i]));
        named += i ? ", " : "";
        setupfiles::AppendUtf8(named, characters[i]);
        named += std::string(" (") + code + ")";
    }
    if (characters.size() > kNamed) named += " and " + std::to_string(characters.size() - kNamed) + " more";
    return named;
}

void WarnUndrawnCharacters(const std::vector<ShownText>& texts, const DrawnCharacters& drawn, FileFindings& findings)
{
    // Calling an empty std::function would throw.
    if (!drawn) return;
    std::set<char32_t> undrawn;
    std::vector<char32_t> inOrder;
    size_t firstLine = 0;
    for (const ShownText& shown : texts) {
        size_t line = shown.line;
        for (size_t i = 0; i < shown.text.size();) {
            const char32_t c = Next(shown.text, i);
            // CR LF counts once, at the LF: i already stands past c, so text[i] is what follows
            // the CR.
            if (c == '\n' || (c == '\r' && (i >= shown.text.size() || shown.text[i] != '\n'))) ++line;
            if (Invisible(c) || drawn(c) || !undrawn.insert(c).second) continue;
            inOrder.push_back(c);
            // Zero means no line yet.
            if (firstLine == 0 || line < firstLine) firstLine = line;
        }
    }
    if (inOrder.empty()) return;
    findings.Add(firstLine, Severity::Warning,
                 std::to_string(inOrder.size()) + (inOrder.size() == 1 ? " character is" : " characters are")
                     + " in no font the wizard carries: " + NameCharacters(inOrder)
                     + "; on a machine without a font for them, each shows as an empty box "
                       "(setupcheck --add-fonts copies them from this machine's fonts)");
}

}  // namespace setupcheck
