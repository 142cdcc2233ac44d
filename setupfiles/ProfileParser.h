#pragma once

// ProfileParser: INI text parsed as the Windows profile service reads it,
// with an observer that hears what became of each line, and why.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace setupfiles {

// Names compare ignoring the case of ASCII letters only; hashing and
// comparing fold on the fly, so a lookup allocates nothing.
struct FoldedHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const noexcept;
};
struct FoldedEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept;
};

// What the parser makes of each line that is not blank or a comment, for a
// reader that must say where a name or a value came from and why it does or
// does not count (line numbers count from 1; CR LF, lone CR and lone LF each
// end a line).
class ProfileParseObserver {
public:
    virtual ~ProfileParseObserver() = default;

    // A section header. firstLine: where the section was first opened; a
    // header of a section opened before (names compare ignoring case) opens
    // nothing, and the keys under it are ignored. closed: it has its "]";
    // without one, the name is the rest of the line.
    virtual void OnSection(size_t line, std::string_view name, bool closed, size_t firstLine) = 0;

    enum class KeyFate {
        Counted,  // the lookups find it
        NoSectionYet,  // before the first header: it belongs nowhere
        InRepeatedSection,  // under a header of a section opened before (firstLine: that first header)
        RepeatedKey,  // its section has it already (firstLine: the key that counts)
    };
    // A key line: a name, "=", a value (blanks and one pair of outer quotes
    // already cut). firstLine is 0 unless the fate names one.
    virtual void OnKey(size_t line, std::string_view key, std::string_view value, KeyFate fate, size_t firstLine) = 0;

    enum class IgnoredWhy {
        NoEquals,  // neither a header, a comment nor a key
        LedByNul,  // its first byte after the blanks is NUL: the line is lost
    };
    virtual void OnIgnored(size_t line, std::string_view text, IgnoredWhy why) = 0;
};

// One profile file, parsed the way the Windows profile service reads it.
// Values are kept whole: the 2047-character cut belongs to the lookup.
class ParsedProfile {
public:
    // Takes the file's text; names and values are views into it. The
    // observer, when given, hears of every line that means something.
    static ParsedProfile Parse(std::string text, ProfileParseObserver* observer = nullptr);

    // Empty when the section or the key is absent.
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;

    // Where a section's header, or a key that the lookups find, stands: its
    // line, counted from 1; 0 when absent.
    size_t LineOf(std::string_view section) const;
    size_t LineOf(std::string_view section, std::string_view key) const;
    // Each key of the section that the lookups find, with its line.
    void ForEachKey(std::string_view section,
                    const std::function<void(std::string_view key, size_t line)>& visit) const;

    // The profile service's answer on this text (none: no file): the value,
    // cut to kMaxValueLength, or the default without its trailing spaces.
    static constexpr size_t kMaxValueLength = 2047;
    static std::string Lookup(const ParsedProfile* profile, std::string_view section, std::string_view key,
                              std::string_view defaultValue);

private:
    // On the heap, so the views stay valid when the profile moves.
    std::unique_ptr<const std::string> text_;
    struct Entry {
        std::string_view value;
        size_t line;
    };
    struct Section {
        size_t line = 0;
        std::unordered_map<std::string_view, Entry, FoldedHash, FoldedEqual> keys;
    };
    std::unordered_map<std::string_view, Section, FoldedHash, FoldedEqual> sections_;
};

// A file with a UTF-16 byte-order mark, converted to UTF-8 (the encoding
// the screen reads data-file text in); a UTF-8 mark is dropped; anything
// else is returned unchanged.
std::string DecodeProfileText(std::string bytes);

}  // namespace setupfiles
