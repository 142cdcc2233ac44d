#include "setupfiles/ProfileParser.h"

#include <iconv.h>
#include <langinfo.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

namespace setupfiles {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// A NUL ends the name or value it stands in.
std::string_view CutAtNul(std::string_view s)
{
    const auto nul = s.find('\0');
    return nul == std::string_view::npos ? s : s.substr(0, nul);
}

std::string_view Unquote(std::string_view s)
{
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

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

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian)
{
    std::string out;
    out.reserve(bytes.size());
    const auto unitAt = [&](size_t i) -> char16_t {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<char16_t>(bigEndian ? (b0 << 8 | b1) : (b1 << 8 | b0));
    };
    const size_t units = bytes.size() / 2;  // a dangling odd byte is no character
    for (size_t u = 0; u < units; ++u) {
        char32_t cp = unitAt(u * 2);
        if (cp >= 0xD800 && cp <= 0xDBFF && u + 1 < units) {
            const char16_t low = unitAt((u + 1) * 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                ++u;
            }
        }
        if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;  // unpaired surrogate
        AppendUtf8(out, cp);
    }
    return out;
}

// Converts UTF-8 text to the locale's 8-bit encoding, when that is not UTF-8.
std::string Utf8ToLocale(std::string utf8)
{
    const char* codeset = nl_langinfo(CODESET);
    if (!codeset || std::strcmp(codeset, "UTF-8") == 0) return utf8;
    const std::string target = std::string(codeset) + "//TRANSLIT";
    iconv_t cd = iconv_open(target.c_str(), "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return utf8;
    std::string out(utf8.size() * 2 + 16, '\0');
    char* in = utf8.data();
    size_t inLeft = utf8.size();
    char* dst = out.data();
    size_t outLeft = out.size();
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &dst, &outLeft) != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) {
            const size_t used = static_cast<size_t>(dst - out.data());
            out.resize(out.size() * 2);
            dst = out.data() + used;
            outLeft = out.size() - used;
        } else {  // a character with no counterpart: mark it and go on
            if (outLeft == 0) continue;
            *dst++ = '?';
            --outLeft;
            ++in;
            --inLeft;
        }
    }
    out.resize(static_cast<size_t>(dst - out.data()));
    iconv_close(cd);
    return out;
}

unsigned char Fold(char c) { return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); }

}  // namespace

size_t FoldedHash::operator()(std::string_view name) const noexcept
{
    uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (char c : name) hash = (hash ^ Fold(c)) * 1099511628211ull;
    return static_cast<size_t>(hash);
}

bool FoldedEqual::operator()(std::string_view a, std::string_view b) const noexcept
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Fold(a[i]) != Fold(b[i])) return false;
    return true;
}

std::string DecodeProfileText(std::string bytes)
{
    const std::string_view view = bytes;
    if (view.starts_with("\xFF\xFE")) return Utf8ToLocale(Utf16ToUtf8(view.substr(2), false));
    if (view.starts_with("\xFE\xFF")) return Utf8ToLocale(Utf16ToUtf8(view.substr(2), true));
    if (view.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
    return bytes;
}

ParsedProfile ParsedProfile::Parse(std::string ownedText)
{
    ParsedProfile profile;
    profile.text_ = std::make_unique<const std::string>(std::move(ownedText));
    const std::string_view text = *profile.text_;
    Section* current = nullptr;  // keys before the first header belong nowhere

    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = TrimBlanks(text.substr(pos, end - pos));
        pos = end + 1;

        if (line.empty() || line.front() == '\0' || line.front() == ';') continue;

        if (line.front() == '[') {
            std::string_view name = line.substr(1);
            name = name.substr(0, name.find(']'));
            const auto [it, isNew] = profile.sections_.try_emplace(TrimBlanks(CutAtNul(name)));
            // A section that appears again counts only in its first block.
            current = isNew ? &it->second : nullptr;
            continue;
        }

        const auto equals = line.find('=');
        if (equals == std::string_view::npos || !current) continue;
        const std::string_view key = TrimBlanks(CutAtNul(line.substr(0, equals)));
        const std::string_view value = Unquote(TrimBlanks(CutAtNul(line.substr(equals + 1))));
        current->try_emplace(key, value);  // the first of equal keys wins
    }
    return profile;
}

std::optional<std::string_view> ParsedProfile::Find(std::string_view section, std::string_view key) const
{
    const auto s = sections_.find(section);
    if (s == sections_.end()) return std::nullopt;
    const auto k = s->second.find(key);
    if (k == s->second.end()) return std::nullopt;
    return k->second;
}

}  // namespace setupfiles
