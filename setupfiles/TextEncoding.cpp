/*
 * Turns text of uncertain encoding into UTF-8. DecodeTextFile takes a whole file: a byte-order
 * mark settles the encoding, and without one AppendDataText takes the bytes as UTF-8 if they are
 * wholly valid, else in the caller's code page, with Windows-1252 as the last resort.
 * WindowsCodePageOf derives such a code page from a locale's name. The functions here keep no
 * state between calls, and the Append ones add to the caller's string without clearing it.
 */
#include "setupfiles/TextEncoding.h"

#include "setupfiles/CodePage.h"

#include <cstdint>
#include <cstring>

namespace setupfiles {

// Encodes without checking: a surrogate or a value past 0x10FFFF would give bytes that are not
// UTF-8, so callers replace those first. U+20AC takes the three-byte branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

namespace {

// Windows-1252 without iconv: where a system lacks the converter, the text
// still reads as the most common code page does. 0x80 to 0x9F differ from
// Latin-1; the five unassigned bytes become U+FFFD.
void AppendWindows1252(std::string& out, std::string_view bytes)
{
    static constexpr char16_t kHigh[32]
        = {0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
           0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
           0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Outside 0x80 to 0x9F the byte is its own code point, as in Latin-1; 0x80 itself takes
        // kHigh[0], U+20AC.
        AppendUtf8(out, b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : b);
    }
}

// The length of the valid UTF-8 sequence that starts at i; 0 when none does.
size_t Utf8SequenceAt(std::string_view s, size_t i)
{
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) return 1;
    size_t length;
    char32_t min;
    char32_t cp;
    if ((b & 0xE0) == 0xC0) {
        // min is the smallest code point that needs this length, so the check at the end can
        // refuse overlong forms: C0 80 gives cp 0, below 0x80.
        length = 2, min = 0x80, cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        length = 3, min = 0x800, cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        length = 4, min = 0x10000, cp = b & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid; this also keeps the loop below inside
    // s.
    if (s.size() - i < length) return 0;
    for (size_t k = 1; k < length; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and code points past Unicode are not UTF-8.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

// UTF-8 with each byte that belongs to no valid sequence as U+FFFD.
void AppendUtf8Lossy(std::string& out, std::string_view s)
{
    for (size_t i = 0; i < s.size();) {
        const size_t length = Utf8SequenceAt(s, i);
        if (length == 0) {
            out += kReplacementCharacter;
            // Only one byte is skipped, so a good character right after a broken sequence
            // survives: E2 82 41 gives two U+FFFD, then "A".
            ++i;
        } else {
            out.append(s.substr(i, length));
            i += length;
        }
    }
}

struct Language {
    std::string_view name;
    const char* codePage;
};

// The ANSI code page Windows gives each language.
constexpr Language kLanguages[] = {
    {"cs", "CP1250"}, {"hu", "CP1250"}, {"pl", "CP1250"}, {"ro", "CP1250"}, {"sk", "CP1250"}, {"sl", "CP1250"},
    {"hr", "CP1250"}, {"bs", "CP1250"}, {"sq", "CP1250"}, {"ru", "CP1251"}, {"uk", "CP1251"}, {"be", "CP1251"},
    {"bg", "CP1251"}, {"mk", "CP1251"}, {"sr", "CP1251"}, {"kk", "CP1251"}, {"ky", "CP1251"}, {"tt", "CP1251"},
    {"mn", "CP1251"}, {"tg", "CP1251"}, {"ba", "CP1251"}, {"el", "CP1253"}, {"tr", "CP1254"}, {"az", "CP1254"},
    {"uz", "CP1254"}, {"he", "CP1255"}, {"iw", "CP1255"}, {"yi", "CP1255"}, {"ar", "CP1256"}, {"fa", "CP1256"},
    {"ur", "CP1256"}, {"ps", "CP1256"}, {"et", "CP1257"}, {"lv", "CP1257"}, {"lt", "CP1257"}, {"vi", "CP1258"},
    {"th", "CP874"},  {"ja", "CP932"},  {"ko", "CP949"},
};

}  // namespace

bool IsValidUtf8(std::string_view s)
{
    for (size_t i = 0; i < s.size();) {
        // Most data-file text is ASCII: eight bytes at a time while it is.
        if (s.size() - i >= 8) {
            // memcpy because the position may not be aligned for a uint64_t. The mask tests the
            // top bit of each byte, so byte order does not matter.
            uint64_t eight;
            std::memcpy(&eight, s.data() + i, 8);
            if ((eight & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        // Reached with fewer than eight bytes left or a non-ASCII byte among the next eight; one
        // character is stepped over, then the fast path is tried again.
        const size_t length = Utf8SequenceAt(s, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

// Splits the locale's name and compares the parts exactly, letter case included.
// "sr_RS.UTF-8@latin" gives sr, RS and latin, hence CP1250; the codeset is ignored.
std::string WindowsCodePageOf(std::string_view locale)
{
    // language[_territory][.codeset][@modifier]
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    const size_t territoryStart = locale.find('_');
    const std::string_view territory = territoryStart == std::string_view::npos
        ? std::string_view()
        : locale.substr(territoryStart + 1, locale.find_first_of(".@", territoryStart) - territoryStart - 1);
    const std::string_view modifier
        = locale.find('@') == std::string_view::npos ? std::string_view() : locale.substr(locale.find('@') + 1);

    // Chinese is decided by territory, so it has no entry in kLanguages; without one of these
    // three it gets CP936.
    if (language == "zh") return territory == "TW" || territory == "HK" || territory == "MO" ? "CP950" : "CP936";
    // Serbian and Uzbek in Latin letters use the Latin code pages.
    if (language == "sr" && modifier == "latin") return "CP1250";
    // Both exceptions must come before the table, whose entries for sr and uz name the other
    // script's code page.
    if (language == "uz" && modifier == "cyrillic") return "CP1251";
    for (const Language& entry : kLanguages)
        if (entry.name == language) return entry.codePage;
    // Also the answer for an empty name, "C" and languages the table lacks.
    return "CP1252";
}

void AppendDataText(std::string& out, std::string_view bytes, const std::string& codePage)
{
    if (IsValidUtf8(bytes)) {
        out.append(bytes);
        return;
    }
    // Each attempt appends to the same out, so this relies on a failed AppendInCodePage having
    // added nothing.
    if (!AppendInCodePage(out, bytes, codePage) && !AppendInCodePage(out, bytes, "CP1252"))
        AppendWindows1252(out, bytes);
}

// Asks for the user's code page on each call; a caller with many texts can fetch it once and use
// AppendDataText.
std::string DecodeDataText(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    AppendDataText(out, bytes, UserWindowsCodePage());
    return out;
}

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian)
{
    std::string out;
    out.reserve(bytes.size());
    const auto unitAt = [&](size_t i) -> char16_t {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char16_t>(bigEndian ? (b0 << 8 | b1) : (b1 << 8 | b0));
    };
    // An odd last byte is dropped.
    const size_t units = bytes.size() / 2;
    for (size_t u = 0; u < units; ++u) {
        char32_t cp = unitAt(u * 2);
        if (cp >= 0xD800 && cp <= 0xDBFF && u + 1 < units) {
            const char16_t low = unitAt((u + 1) * 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
                // The low half is then skipped; a unit that is no low half is left for the next
                // round.
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                ++u;
            }
        }
        if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;  // unpaired surrogate
        AppendUtf8(out, cp);
    }
    return out;
}

// Bytes shorter than a mark simply do not match it.
TextEncoding EncodingMarked(std::string_view bytes)
{
    if (bytes.starts_with("\xEF\xBB\xBF")) return TextEncoding::Utf8;
    if (bytes.starts_with("\xFF\xFE")) return TextEncoding::Utf16LE;
    if (bytes.starts_with("\xFE\xFF")) return TextEncoding::Utf16BE;
    return TextEncoding::NoMark;
}

size_t MarkLength(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::NoMark:
        return 0;
    case TextEncoding::Utf8:
        return 3;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        return 2;
    }
    return 0;
}

// The text ends at the first NUL, whatever the encoding, and its line ends come out as LF alone.
std::string DecodeTextFile(std::string_view bytes, const std::string& codePage)
{
    const TextEncoding encoding = EncodingMarked(bytes);
    bytes.remove_prefix(MarkLength(encoding));
    std::string text;
    switch (encoding) {
    case TextEncoding::NoMark:
        // Cut before decoding, so that bytes after the NUL cannot make the text fail as UTF-8.
        AppendDataText(text, bytes.substr(0, bytes.find('\0')), codePage);
        break;
    case TextEncoding::Utf8: {
        // Marked UTF-8 is UTF-8: a byte that is not becomes U+FFFD.
        AppendUtf8Lossy(text, bytes.substr(0, bytes.find('\0')));
        break;
    }
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: {
        text = Utf16ToUtf8(bytes, encoding == TextEncoding::Utf16BE);
        // Cut only after conversion: in UTF-16 every ASCII character contains a zero byte.
        text.resize(text.find('\0') == std::string::npos ? text.size() : text.find('\0'));
        break;
    }
    }

    std::string lines;
    lines.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            lines += '\n';
            // CR LF counts as one line end and a lone CR as one too: "a\r\nb\rc" becomes
            // "a\nb\nc".
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            lines += text[i];
        }
    }
    return lines;
}

// Expects valid UTF-8, since it looks only at lead bytes: E2 82 AC counts 1, F0 9F 98 80 counts 2.
size_t Utf16Length(std::string_view utf8)
{
    size_t units = 0;
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        if ((b & 0xC0) != 0x80) ++units;  // a character starts here
        if (b >= 0xF0) ++units;  // past the BMP: a surrogate pair
    }
    return units;
}

}  // namespace setupfiles
