/*
 * Checks a folder the wizard is to run from and gathers the findings, with a few facts about it,
 * in one FolderReport. CheckFolder runs four checks in a fixed order: the settings, the install
 * script, the information text, then the medium with its programs and autorun.inf. They share the
 * report: the title the settings check stores is what the last one holds autorun.inf's label= to.
 * Where it can, a check calls the code in setupfiles that walks the script or reads the text, and
 * words its findings by the outcome. Findings are sorted by line within each check.
 */
#include "setupcheck/CheckFolder.h"

#include "setupcheck/AutorunInf.h"
#include "setupcheck/EncodingFindings.h"
#include "setupcheck/MediumRules.h"
#include "setupcheck/ProfileCheck.h"
#include "setupcheck/WindowsProgram.h"
#include "setupfiles/InformationText.h"
#include "setupfiles/InstallScript.h"
#include "setupfiles/InstallSequence.h"
#include "setupfiles/LanguageSetting.h"
#include "setupfiles/ProgramFile.h"
#include "setupfiles/RegularFile.h"
#include "setupfiles/SettingsFile.h"
#include "setupfiles/TextEncoding.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_set>

namespace setupcheck {
namespace {

using setupfiles::FoldedEqual;
using setupfiles::FoldedHash;
using setupfiles::ParsedProfile;

// For the empty folder, the current directory, the bare name is the right path; "/" before it
// would point to the root.
std::string PathIn(const std::string& folder, std::string_view name)
{
    if (folder.empty() || folder.back() == '/') return folder + std::string(name);
    return folder + "/" + std::string(name);
}

// A message of the wizard's error box, in quotes as the box shows it.
std::string BoxQuoted(std::string_view message) { return "\"" + setupfiles::ErrorBoxText(message) + "\""; }

// settings.dat's Language: which translation it chooses, said where it
// chooses none.
void CheckLanguage(const ParsedProfile* profile, const Translations& translations, FileFindings& findings,
                   FolderReport& report)
{
    using namespace setupfiles;
    const std::string value = ParsedProfile::Lookup(profile, kTitleSection, kLanguageKey, "");
    const LanguageSetting setting = ParseLanguageSetting(value);
    const size_t line = profile ? profile->LineOf(kTitleSection, kLanguageKey) : 0;
    switch (setting.kind) {
    // English needs no translation, so nothing is said and report.language stays as it was. It is
    // set in two cases only: to "auto", and to a tag that has a translation.
    case LanguageSetting::English:
        return;
    case LanguageSetting::Session:
        report.language = "auto";
        findings.Add(line, Severity::Note,
                     "Language is auto: the wizard speaks the language of each user's session where it has a "
                     "translation ("
                         + std::to_string(translations.languages.size()) + " languages), else English");
        return;
    case LanguageSetting::Tag:
        break;
    }
    const auto& languages = translations.languages;
    // The tag must equal a listed language exactly. Which tags come close is asked of
    // translations.nearest, and only for the message.
    if (std::find(languages.begin(), languages.end(), setting.language) != languages.end()) {
        report.language = setting.language;
        return;
    }
    std::string message = "Language " + Quoted(value) + " has no translation: the wizard speaks English";
    // The nearest function may be left unset, and calling it then would throw; the message goes
    // without suggestions. With two of them it ends: ; the nearest with one: "de", "nl".
    const std::vector<std::string> nearest
        = translations.nearest ? translations.nearest(setting.language) : std::vector<std::string>{};
    for (size_t i = 0; i < nearest.size(); ++i)
        message += (i == 0 ? "; the nearest with one: " : ", ") + Quoted(nearest[i]);
    findings.Add(line, Severity::Warning, message);
}

void CheckSettings(const std::string& folder, const Translations& translations, const DrawnCharacters& drawn,
                   FolderReport& report)
{
    using namespace setupfiles;
    FileFindings findings(PathIn(folder, kSettingsFileName), report.findings);
    // The text passed along says what the user will see if the file yields no profile. Checking
    // goes on without one, as the title and language still have their defaults.
    const std::optional<ParsedProfile> settings = CheckProfile(findings, "the pages are captioned \"Install.\"");
    const ParsedProfile* profile = settings ? &*settings : nullptr;
    // From the general to the particular, so that one cause gives one finding: no file, no
    // section, no key, an empty value. The later tests rely on the earlier ones: the last takes
    // the value out of Find's result, which is there only once the key is known to exist.
    if (!profile)
        ;  // said as it was read
    else if (!profile->LineOf(kTitleSection))
        findings.Add(0, Severity::Warning, "there is no [Info] section: the pages are captioned \"Install.\"");
    else if (!profile->Find(kTitleSection, kTitleKey))
        findings.Add(profile->LineOf(kTitleSection), Severity::Warning,
                     "[Info] has no WindowTitle: the pages are captioned \"Install.\"");
    else if (profile->Find(kTitleSection, kTitleKey)->empty())
        findings.Add(profile->LineOf(kTitleSection, kTitleKey), Severity::Warning,
                     "WindowTitle is empty: the pages have no caption");
    // Set in any case, from the default title too: the autorun.inf check reads it from the report
    // later.
    report.title = DecodeDataText(ParsedProfile::Lookup(profile, kTitleSection, kTitleKey, kDefaultTitle));
    CheckLanguage(profile, translations, findings, report);
    const size_t titleLine = profile ? profile->LineOf(kTitleSection, kTitleKey) : 0;
    WarnUndrawnCharacters({{titleLine, report.title}}, drawn, findings);
}

// Each entry the walk reaches, and the [COMMON] keys they name.
void CheckEntries(const ParsedProfile& script, const std::vector<setupfiles::ScriptEntry>& entries,
                  FileFindings& findings)
{
    // The [COMMON] keys that some entry names, compared without regard to letter case. The second
    // loop reports the keys left over.
    std::unordered_set<std::string, FoldedHash, FoldedEqual> named;
    for (const setupfiles::ScriptEntry& entry : entries) {
        const std::string key = setupfiles::EntryKey(entry.number);
        const size_t line = script.LineOf("POST", key);
        // The walk ends at "none" in lower case and does not pass that entry on, so a value that
        // matches here is another spelling, such as "None" or "NONE".
        if (entry.value.size() == 4 && FoldedEqual()(entry.value, "none"))
            findings.Add(line, Severity::Warning,
                         key + " is " + Quoted(entry.value)
                             + ": only \"none\" in lower case ends the walk, so it is logged");
        const bool comma = entry.value.find(',') != std::string::npos;
        if (!comma)
            findings.Add(line, Severity::Note,
                         key + " has no comma: its [COMMON] line is the lookup of the empty name, "
                             + Quoted(entry.common));
        // The lookup comes before the comma test, so a name that is a key counts as used either
        // way. An entry without a comma already has its note above and gets no second finding for
        // the same cause.
        if (script.LineOf("COMMON", entry.name))
            named.insert(entry.name);
        else if (comma)
            findings.Add(line, Severity::Warning,
                         Quoted(entry.name) + " is not a key of [COMMON]: the log shows \"none\" for " + key);
    }
    script.ForEachKey("COMMON", [&](std::string_view key, size_t line) {
        if (!named.count(key))
            findings.Add(line, Severity::Note, Quoted(key) + " is named by no entry the walk reaches");
    });
}

// The [POST] keys the walk never asks for, or never gets to.
void CheckUnreachedKeys(const ParsedProfile& script, const setupfiles::WalkStop& stop, FileFindings& findings)
{
    // The entry that ended the walk, either by its value or by not being there. With install1,
    // install2 and install4 the walk stops at 3, and install4 is reported as never reached.
    const std::string stopKey = setupfiles::EntryKey(stop.number);
    script.ForEachKey("POST", [&](std::string_view key, size_t line) {
        const setupfiles::EntryKeyKind kind = setupfiles::KindOfEntryKey(key);
        switch (kind.kind) {
        case setupfiles::EntryKeyKind::NotAnEntry:
            findings.Add(line, Severity::Note,
                         Quoted(key) + " is not an entry: the walk reads only install1, install2, ...");
            break;
        case setupfiles::EntryKeyKind::LeadingZero:
            findings.Add(line, Severity::Warning,
                         Quoted(key)
                             + " is never read: entries are numbered install1, install2, ... without leading zeros");
            break;
        case setupfiles::EntryKeyKind::Entry:
            // Strictly greater, as the "none" entry that ends the walk has itself been read.
            // Entries up to the stop are dealt with in CheckEntries.
            if (kind.number > stop.number)
                findings.Add(line, Severity::Warning,
                             Quoted(key) + " is never reached: the walk "
                                 + (stop.reason == setupfiles::WalkStop::NoneEntry
                                        ? "ends at " + stopKey + ", which is \"none\""
                                        : "stops at " + stopKey + ", which is missing"));
            break;
        }
    });
}

void CheckScript(const std::string& folder, const DrawnCharacters& drawn, FolderReport& report)
{
    FileFindings findings(PathIn(folder, setupfiles::kScriptFileName), report.findings);
    // The four fixed lines appear whatever the script holds. Set before the file is read, so that
    // the count is right when the function returns early.
    report.stationLogLines = 4;
    const std::optional<ParsedProfile> script
        = CheckProfile(findings, "the station log shows only the four fixed lines");
    if (!script) return;
    const ParsedProfile& profile = *script;

    // The walk itself, as the progress page makes it, on the version of the
    // file read above.
    std::vector<setupfiles::ScriptEntry> entries;
    // The entries are collected once, and the checks below all work from this list. stop tells
    // where the walk ended and why, which the list alone cannot show.
    const setupfiles::WalkStop stop = setupfiles::WalkInstallScript(
        profile, [&](const setupfiles::ScriptEntry& entry) { entries.push_back(entry); });
    report.entries = entries.size();
    // Two lines for each entry, its value and its [COMMON] line, on top of the fixed four: 3
    // entries make 10.
    report.stationLogLines = 2 * entries.size() + 4;

    size_t postKeys = 0;
    profile.ForEachKey("POST", [&](std::string_view, size_t) { ++postKeys; });
    if (postKeys == 0)
        findings.Add(profile.LineOf("POST"), Severity::Warning,
                     std::string(profile.LineOf("POST") ? "[POST] is empty" : "there is no [POST] section")
                         + ": the station log shows only the four fixed lines");
    CheckEntries(profile, entries, findings);
    CheckUnreachedKeys(profile, stop, findings);
    // What the log shows of each entry: its value and its [COMMON] line.
    std::vector<std::string> shown;
    std::vector<ShownText> texts;
    // Room for both strings of each entry at once, so that no push_back moves the strings already
    // handed to texts. If an entry ever adds a third string, this number has to grow with it.
    shown.reserve(2 * entries.size());
    for (const setupfiles::ScriptEntry& entry : entries) {
        shown.push_back(setupfiles::DecodeDataText(entry.value));
        texts.push_back({profile.LineOf("POST", setupfiles::EntryKey(entry.number)), shown.back()});
        shown.push_back(setupfiles::DecodeDataText(entry.common));
        const size_t commonLine = profile.LineOf("COMMON", entry.name);
        // A name that [COMMON] lacks has no line there, so its text is reported at the entry's own
        // line in [POST], which is still the last one in texts.
        texts.push_back({commonLine ? commonLine : texts.back().line, shown.back()});
    }
    WarnUndrawnCharacters(texts, drawn, findings);
}

void CheckText(const std::string& folder, const DrawnCharacters& drawn, FolderReport& report)
{
    using setupfiles::InformationText;
    const std::string_view name = setupfiles::kInformationTextFileName;
    const std::string cannotOpen = BoxQuoted(setupfiles::CannotOpenMessage(name));
    FileFindings findings(PathIn(folder, name), report.findings);
    struct stat st {};
    // The cases are told apart from the outside in: not there, not a regular file, not readable,
    // too long. Each returns, as the tests that follow would have no text to judge.
    if (::stat(findings.File().c_str(), &st) != 0) {
        findings.Add(0, Severity::Warning,
                     "there is no " + std::string(name)
                         + ": the wizard reads it from the current directory, so a user who starts it from anywhere "
                           "else than a folder holding one sees "
                         + cannotOpen);
        return;
    }
    // Ruled out before the read below, which is thus not tried on a directory or a pipe.
    if (!S_ISREG(st.st_mode)) {
        findings.Add(0, Severity::Error,
                     "not a regular file: the information page shows " + cannotOpen + " and no text");
        return;
    }
    const InformationText read = setupfiles::ReadInformationText(findings.File());
    if (read.outcome == InformationText::CannotOpen) {
        findings.Add(0, Severity::Error, "cannot be read: the information page shows " + cannotOpen);
        return;
    }
    if (read.outcome == InformationText::OverCapacity) {
        findings.Add(0, Severity::Error,
                     "more text than the text box takes (" + std::to_string(setupfiles::kTextBoxCapacity)
                         + " characters): the information page shows " + BoxQuoted(setupfiles::kOverCapacityMessage)
                         + " and no text");
        return;
    }
    const std::string& bytes = read.bytes;
    // Only for text without a mark: in UTF-16 a zero byte is half of an ordinary character and
    // cuts nothing.
    if (setupfiles::EncodingMarked(bytes) == setupfiles::TextEncoding::NoMark) {
        if (const size_t nul = bytes.find('\0'); nul != std::string::npos) {
            size_t line = 1;
            for (size_t i = 0; i < nul; ++i)
                if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= nul || bytes[i + 1] != '\n'))) ++line;
            findings.Add(line, Severity::Note,
                         "the text is cut at byte " + std::to_string(nul) + ", where a NUL byte stands");
        }
    }
    NoteTextFileEncoding(bytes, findings);
    WarnUndrawnCharacters({{1, read.text}}, drawn, findings);
}

void CheckMediumOf(const std::string& folder, FolderReport& report)
{
    CheckMedium(folder, report.findings);
    // The processors the folder is for, as its programs say it: a packager
    // checks the Arm release on a PC.
    const std::vector<std::string> programs = setupfiles::ProgramsIn(folder);
    // Only a single program gives a clear answer; with none or several, elfMachine keeps its
    // initial value. A file that is no ELF program gives 0.
    if (programs.size() == 1) report.elfMachine = setupfiles::ElfMachine(PathIn(folder, programs[0])).value_or(0);
    const WindowsPrograms windows = CheckWindowsPrograms(folder, report.findings);
    report.peMachine = windows.peMachine;
    // Needs report.title, so this check has to come after CheckSettings.
    CheckAutorunInf(folder, windows.names, report.title, report.findings);
}

}  // namespace

FolderReport CheckFolder(const std::string& folder, const Translations& translations, const DrawnCharacters& drawn)
{
    FolderReport report;
    // The order matters twice: it is the order of the findings in the report, and CheckSettings
    // must fill in the title before CheckMediumOf uses it. The lambdas bring checks with different
    // parameters to one signature.
    const std::function<void(const std::string&, FolderReport&)> checks[]
        = {[&](const std::string& folder, FolderReport& report) { CheckSettings(folder, translations, drawn, report); },
           [&](const std::string& folder, FolderReport& report) { CheckScript(folder, drawn, report); },
           [&](const std::string& folder, FolderReport& report) { CheckText(folder, drawn, report); }, CheckMediumOf};
    // File by file as checked, each from its top, as editors go through them.
    for (const auto& check : checks) {
        // An index and not an iterator, as the check appends to the vector and may make it
        // reallocate.
        const size_t first = report.findings.size();
        check(folder, report);
        std::stable_sort(report.findings.begin() + static_cast<std::ptrdiff_t>(first), report.findings.end(),
                         [](const Finding& a, const Finding& b) { return a.line < b.line; });
    }
    return report;
}

}  // namespace setupcheck
