/*
 * Reads numbered entries in order and hands them to a visitor until the script ends. WalkEntries
 * holds the stopping rule for both WalkInstallScript overloads, which give it a small lookUp
 * object that fetches values and tells a stored "none" from a missing entry. The ProfileFile
 * overload works in blocks, each read from one view and visited afterwards; the ParsedProfile
 * overload collects all entries first.
 */
#include "setupfiles/InstallScript.h"

#include <optional>
#include <string_view>
#include <vector>

namespace setupfiles {
namespace {

// "none" is both the lookups' default and the script's end marker.
constexpr std::string_view kNone = "none";

// Entries first, first + 1, ... up to count of them, through lookUp, into
// entries; where the script ends, the stop.
template <class LookUp>
std::optional<WalkStop> WalkEntries(unsigned long long first, unsigned long long count, const LookUp& lookUp,
                                    std::vector<ScriptEntry>& entries)
{
    // The sum must not wrap: the parsed walk passes 1 and ~0ull - 1, which makes the bound exactly
    // the largest value.
    for (unsigned long long n = first; n < first + count; ++n) {
        ScriptEntry entry;
        entry.number = n;
        entry.value = lookUp("POST", EntryKey(n));
        // The default, so also what a missing entry gives.
        if (entry.value == kNone)
            return WalkStop{lookUp.Has("POST", n) ? WalkStop::NoneEntry : WalkStop::MissingEntry, n};
        // "tools,x" gives the name "tools"; plain "tools" leaves it empty, and "COMMON" is then
        // asked for an empty key.
        const auto comma = entry.value.find(',');
        if (comma != std::string::npos) entry.name = entry.value.substr(0, comma);
        entry.common = lookUp("COMMON", entry.name);
        entries.push_back(std::move(entry));
    }
    return std::nullopt;
}

}  // namespace

std::string EntryKey(unsigned long long n) { return "install" + std::to_string(n); }

EntryKeyKind KindOfEntryKey(std::string_view key)
{
    constexpr std::string_view kWord = "install";
    // The key must be longer than the word, so digits has a front to look at below.
    if (key.size() <= kWord.size() || !FoldedEqual()(key.substr(0, kWord.size()), kWord)) return {};
    const std::string_view digits = key.substr(kWord.size());
    unsigned long long number = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return {};
        // Saturates before the product can overflow: 1844674407370955160 times ten plus nine still
        // fits, and anything above becomes the largest value and stays there.
        number = number > (~0ull - 9) / 10 ? ~0ull : number * 10 + static_cast<unsigned>(c - '0');
    }
    // Tested after the loop, so install0x is no entry at all, while install0 and install01 land
    // here.
    if (digits.front() == '0') return {EntryKeyKind::LeadingZero, 0};
    return {EntryKeyKind::Entry, number};
}

WalkStop WalkInstallScript(const ProfileFile& script, const ScriptEntryVisitor& visit)
{
    // Entries looked up between two checks that the file is unchanged.
    static constexpr unsigned long long kEntriesPerCheck = 256;

    std::vector<ScriptEntry> entries;
    std::optional<WalkStop> stop;
    for (unsigned long long first = 1; !stop; first += kEntriesPerCheck) {
        script.ReadConsistently([&](const ProfileFile::View& file) {
            // ReadConsistently may run this again when the file changes; without the clear,
            // entries of the abandoned run would be visited too.
            entries.clear();
            struct {
                const ProfileFile::View& file;
                std::string operator()(std::string_view section, const std::string& key) const
                {
                    return file.ReadProfileString(section, key, kNone);
                }
                // Whether the "none" of entry n was the file's own.
                bool Has(std::string_view section, unsigned long long n) const
                {
                    // The empty default keeps a missing entry from passing for a stored "none".
                    return file.ReadProfileString(section, EntryKey(n), "") == kNone;
                }
            } lookUp{file};
            stop = WalkEntries(first, kEntriesPerCheck, lookUp, entries);
        });
        // Visited only after the read has settled, so a rerun cannot report an entry twice.
        for (const ScriptEntry& entry : entries) visit(entry);
    }
    return *stop;
}

WalkStop WalkInstallScript(const ParsedProfile& script, const ScriptEntryVisitor& visit)
{
    struct {
        const ParsedProfile& script;
        std::string operator()(std::string_view section, const std::string& key) const
        {
            return ParsedProfile::Lookup(&script, section, key, kNone);
        }
        bool Has(std::string_view section, unsigned long long n) const
        {
            return script.Find(section, EntryKey(n)).has_value();
        }
    } lookUp{script};
    std::vector<ScriptEntry> entries;
    const std::optional<WalkStop> stop = WalkEntries(1, ~0ull - 1, lookUp, entries);
    for (const ScriptEntry& entry : entries) visit(entry);
    return stop.value_or(WalkStop{WalkStop::MissingEntry, ~0ull});
}

}  // namespace setupfiles
