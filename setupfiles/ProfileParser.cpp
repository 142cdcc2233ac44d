/*
 * Parses profile text into sections and keys and answers lookups on the result. DecodeProfileText
 * prepares the raw bytes, and Parse goes through the lines once, storing the first block of each
 * section and the first of equal keys, each with its line number. An optional observer is told of
 * headers, keys and ignored lines, including keys that do not count. Find gives the stored value;
 * Lookup builds on it with the service's treatment of spaces, defaults and length.
 */
#include "setupfiles/ProfileParser.h"

#include "setupfiles/TextEncoding.h"

#include <cstdint>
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

// Takes off one matching pair only: "'a'" in double quotes keeps its single ones, and a lone quote
// stays because the size must be at least two.
std::string_view Unquote(std::string_view s)
{
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

// The service ignores spaces, and only spaces, around the names it is asked for.
std::string_view TrimSpaces(std::string_view s)
{
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// Folds ASCII letters only; bytes of other characters pass unchanged. The unsigned result keeps a
// high byte from being sign-extended when it is mixed into the hash.
unsigned char Fold(char c) { return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); }

}  // namespace

// Must fold exactly as FoldedEqual does, since names that compare equal have to hash equal.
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
    const TextEncoding encoding = EncodingMarked(view);
    // Only UTF-16 is converted; other text keeps its bytes, whatever their code page.
    if (encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE)
        return Utf16ToUtf8(view.substr(MarkLength(encoding)), encoding == TextEncoding::Utf16BE);
    bytes.erase(0, MarkLength(encoding));
    return bytes;
}

ParsedProfile ParsedProfile::Parse(std::string ownedText, ProfileParseObserver* observer)
{
    using KeyFate = ProfileParseObserver::KeyFate;
    using IgnoredWhy = ProfileParseObserver::IgnoredWhy;

    ParsedProfile profile;
    // On the heap, so the text stays at one address when the profile is moved; a short string held
    // directly would move with it and leave views into it dangling.
    profile.text_ = std::make_unique<const std::string>(std::move(ownedText));
    const std::string_view text = *profile.text_;
    Section* current = nullptr;  // keys before the first header belong nowhere
    size_t repeatedOf = 0;  // under a repeated header: the line of the section's first

    size_t pos = 0;
    // The increment also runs on continue, so blank lines and comments are counted and the numbers
    // match the file's lines.
    for (size_t number = 1; pos < text.size(); ++number) {
        size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = TrimBlanks(text.substr(pos, end - pos));
        // Takes "\r\n" as one break and a lone "\r" or "\n" as one too. Without a final break, pos
        // ends one past the size, which stops the loop.
        pos = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);

        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '\0') {
            if (observer) observer->OnIgnored(number, line, IgnoredWhy::LedByNul);
            continue;
        }

        if (line.front() == '[') {
            std::string_view name = line.substr(1);
            const size_t close = name.find(']');
            // Text after the bracket is dropped, and a missing one is forgiven: "[POST] x" and
            // "[POST" both name POST.
            name = TrimBlanks(CutAtNul(name.substr(0, close)));
            const auto [it, isNew] = profile.sections_.try_emplace(name, Section{number, {}});
            // A section that appears again counts only in its first block.
            current = isNew ? &it->second : nullptr;
            // Lines count from 1, so zero is free to mean that no repeated header is in force.
            repeatedOf = isNew ? 0 : it->second.line;
            if (observer) observer->OnSection(number, name, close != std::string_view::npos, it->second.line);
            continue;
        }

        // The first equals sign divides the line: a=b=c gives the key "a" and the value "b=c".
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) {
            if (observer) observer->OnIgnored(number, line, IgnoredWhy::NoEquals);
            continue;
        }
        const std::string_view key = TrimBlanks(CutAtNul(line.substr(0, equals)));
        // Blanks are trimmed before the quotes come off, so those inside quotes survive.
        const std::string_view value = Unquote(TrimBlanks(CutAtNul(line.substr(equals + 1))));
        if (current) {
            // The first of equal keys wins.
            const auto [it, isNew] = current->keys.try_emplace(key, Entry{value, number});
            if (observer)
                observer->OnKey(number, key, value, isNew ? KeyFate::Counted : KeyFate::RepeatedKey,
                                isNew ? 0 : it->second.line);
        } else if (observer) {
            observer->OnKey(number, key, value, repeatedOf ? KeyFate::InRepeatedSection : KeyFate::NoSectionYet,
                            repeatedOf);
        }
    }
    return profile;
}

// Takes the names as given, without Lookup's trimming. No result means the key is absent; a key
// with nothing after its equals sign gives an empty view.
std::optional<std::string_view> ParsedProfile::Find(std::string_view section, std::string_view key) const
{
    const auto s = sections_.find(section);
    if (s == sections_.end()) return std::nullopt;
    const auto k = s->second.keys.find(key);
    if (k == s->second.keys.end()) return std::nullopt;
    return k->second.value;
}

// Zero means no such section, as no line has that number.
size_t ParsedProfile::LineOf(std::string_view section) const
{
    const auto s = sections_.find(section);
    return s == sections_.end() ? 0 : s->second.line;
}

size_t ParsedProfile::LineOf(std::string_view section, std::string_view key) const
{
    const auto s = sections_.find(section);
    if (s == sections_.end()) return 0;
    const auto k = s->second.keys.find(key);
    return k == s->second.keys.end() ? 0 : k->second.line;
}

// Repeated keys were not stored, so each name is visited once, with the line where it first
// counted.
void ParsedProfile::ForEachKey(std::string_view section,
                               const std::function<void(std::string_view key, size_t line)>& visit) const
{
    const auto s = sections_.find(section);
    if (s == sections_.end()) return;
    for (const auto& [key, entry] : s->second.keys) visit(key, entry.line);
}

std::string ParsedProfile::Lookup(const ParsedProfile* profile, std::string_view section, std::string_view key,
                                  std::string_view defaultValue)
{
    const auto value = profile ? profile->Find(TrimSpaces(section), TrimSpaces(key)) : std::nullopt;
    if (!value) {
        // The service gives the default without its trailing spaces.
        while (!defaultValue.empty() && defaultValue.back() == ' ') defaultValue.remove_suffix(1);
    }
    // The limit, in bytes, cuts a long default as well as a stored value.
    return std::string(value.value_or(defaultValue).substr(0, kMaxValueLength));
}

}  // namespace setupfiles
