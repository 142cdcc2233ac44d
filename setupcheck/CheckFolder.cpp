#include "setupcheck/CheckFolder.h"

#include "setupfiles/InstallScript.h"
#include "setupfiles/ProfileFile.h"
#include "setupfiles/ProfileParser.h"
#include "setupfiles/RegularFile.h"
#include "setupfiles/TextEncoding.h"
#include "setupfiles/TextFileBytes.h"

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

std::string Quoted(std::string_view text) { return "\"" + setupfiles::DecodeDataText(text) + "\""; }

// Where each name stands in one profile file, and what the parser made of
// every line, told as findings.
class ProfileReader : public setupfiles::ProfileParseObserver {
public:
    ProfileReader(std::string file, std::vector<Finding>& findings) : file_(std::move(file)), findings_(findings) {}

    // Larger than any script or settings file a person writes: not read, so
    // that a check of a broken medium or a stray disc image stays quick.
    static constexpr off_t kLargestChecked = 256 * 1024 * 1024;

    // Reads the file as the wizard does; false when it has none to read.
    bool Read(const std::string& path)
    {
        const std::optional<setupfiles::RegularFile> file = setupfiles::RegularFile::Open(path);
        if (file && file->Identity().size > kLargestChecked) {
            Add(0, Severity::Error,
                "the file is " + std::to_string(file->Identity().size >> 20)
                    + " MiB long, more than a data file holds: not checked; the wizard would read it whole");
            tooLarge_ = true;
            return false;
        }
        std::optional<setupfiles::FileContents> contents = setupfiles::ReadRegularFile(path);
        if (!contents) return false;
        NoteEncoding(contents->bytes);
        profile_ = ParsedProfile::Parse(setupfiles::DecodeProfileText(std::move(contents->bytes)), this);
        // What came again points at what counts, which the parsed file knows.
        for (const Again& again : again_) {
            if (again.key)
                Add(again.line, Severity::Warning,
                    Quoted(*again.key) + " is given again: only the first, at line "
                        + std::to_string(profile_.LineOf(again.section, *again.key)) + ", counts");
            else
                Add(again.line, Severity::Warning,
                    "[" + std::string(again.section) + "] appears again: only the section at line "
                        + std::to_string(profile_.LineOf(again.section)) + " counts, and the keys here are ignored");
        }
        return true;
    }

    const ParsedProfile& Profile() const { return profile_; }
    bool TooLarge() const { return tooLarge_; }
    std::optional<std::string_view> Find(std::string_view section, std::string_view key) const
    {
        return profile_.Find(section, key);
    }
    size_t SectionLine(std::string_view section) const { return profile_.LineOf(section); }
    size_t KeyLine(std::string_view section, std::string_view key) const { return profile_.LineOf(section, key); }

    void Add(size_t line, Severity severity, std::string message)
    {
        findings_.push_back({file_, line, severity, std::move(message)});
    }

protected:
    void OnSection(size_t line, std::string_view name, bool closed, bool repeated) override
    {
        if (!closed)
            Add(line, Severity::Warning,
                "the section header has no \"]\": the section's name is the rest of the line, " + Quoted(name));
        section_ = name;
        inSection_ = true;
        ignored_ = repeated;
        if (repeated) again_.push_back({line, name, std::nullopt});
    }

    void OnKey(size_t line, std::string_view key, std::string_view value, bool counted) override
    {
        if (!inSection_) {
            Add(line, Severity::Warning, Quoted(key) + " stands before the first section: the wizard never reads it");
            return;
        }
        if (ignored_) return;  // in a repeated section, said at its header
        if (!counted) {
            again_.push_back({line, section_, key});
            return;
        }
        if (value.size() > ParsedProfile::kMaxValueLength)
            Add(line, Severity::Warning,
                "the value of " + Quoted(key) + " is " + std::to_string(value.size())
                    + " characters long: the wizard cuts it at " + std::to_string(ParsedProfile::kMaxValueLength));
    }

    void OnOther(size_t line, std::string_view text) override
    {
        if (!text.empty() && text.front() == '\0')
            Add(line, Severity::Warning, "the line starts with a NUL byte: the wizard loses it");
        else
            Add(line, Severity::Warning, "the line is neither a section, a key (no \"=\") nor a comment: ignored");
    }

private:
    void NoteEncoding(std::string_view bytes)
    {
        switch (setupfiles::EncodingMarked(bytes)) {
        case setupfiles::TextEncoding::Utf16LE:
            Add(0, Severity::Note, "UTF-16 (little-endian) with a byte-order mark: read as such");
            return;
        case setupfiles::TextEncoding::Utf16BE:
            Add(0, Severity::Note, "UTF-16 (big-endian) with a byte-order mark: read as such");
            return;
        case setupfiles::TextEncoding::Utf8:
            Add(0, Severity::Note, "UTF-8 with a byte-order mark: the mark is skipped");
            bytes.remove_prefix(3);
            break;
        case setupfiles::TextEncoding::NoMark:
            break;
        }
        NoteTextEncoding(bytes);
    }

public:
    // Which encoding the wizard reads the text in, line by line.
    void NoteTextEncoding(std::string_view bytes)
    {
        if (setupfiles::IsValidUtf8(bytes)) {
            bool ascii = true;
            for (const char c : bytes) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
            if (!ascii) Add(0, Severity::Note, "UTF-8: read as UTF-8");
            return;
        }
        // Which lines are UTF-8 and which are not.
        size_t firstUtf8 = 0, firstOther = 0, line = 1;
        size_t start = 0;
        while (start <= bytes.size()) {
            size_t end = bytes.find_first_of("\r\n", start);
            if (end == std::string_view::npos) end = bytes.size();
            const std::string_view text = bytes.substr(start, end - start);
            bool ascii = true;
            for (const char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
            if (!ascii) {
                if (setupfiles::IsValidUtf8(text)) {
                    if (!firstUtf8) firstUtf8 = line;
                } else if (!firstOther) {
                    firstOther = line;
                }
            }
            if (end == bytes.size()) break;
            start = end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1);
            ++line;
        }
        const std::string codePage = setupfiles::UserWindowsCodePage();
        const std::string windows = "Windows-" + codePage.substr(2);
        if (firstUtf8 && firstOther)
            Add(firstOther, Severity::Warning,
                "not UTF-8, though line " + std::to_string(firstUtf8) + " is: this text reads as " + windows
                    + " (the code page of the user's locale), the UTF-8 text as UTF-8; save the file in one encoding");
        else if (firstOther)
            Add(firstOther, Severity::Note,
                "not UTF-8: the wizard reads the text as " + windows + ", the code page of the user's locale");
    }

private:
    // A section or key given again: said once the file is parsed.
    struct Again {
        size_t line;
        std::string_view section;
        std::optional<std::string_view> key;  // none: the section itself
    };
    std::string file_;
    std::vector<Finding>& findings_;
    ParsedProfile profile_ = ParsedProfile::Parse(std::string());
    std::vector<Again> again_;
    std::string_view section_;
    bool inSection_ = false;
    bool ignored_ = false;
    bool tooLarge_ = false;
};

std::string PathIn(const std::string& folder, const char* name)
{
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

bool IsRegularFile(const std::string& path, bool& exists)
{
    struct stat st {};
    exists = ::stat(path.c_str(), &st) == 0;
    return exists && S_ISREG(st.st_mode);
}

void CheckSettings(const std::string& folder, FolderReport& report)
{
    const std::string path = PathIn(folder, "settings.dat");
    ProfileReader settings(path, report.findings);
    bool exists = false;
    const bool regular = IsRegularFile(path, exists);
    if (!exists)
        settings.Add(0, Severity::Warning, "there is no settings.dat: the pages are captioned \"Install.\"");
    else if (!regular)
        settings.Add(0, Severity::Error, "not a regular file: the pages are captioned \"Install.\"");
    else if (!settings.Read(path) && !settings.TooLarge())
        settings.Add(0, Severity::Error, "cannot be read as the wizard reads it: its lookups give their defaults");
    else if (settings.TooLarge())
        ;
    else if (!settings.SectionLine("Info"))
        settings.Add(0, Severity::Warning, "there is no [Info] section: the pages are captioned \"Install.\"");
    else if (!settings.Find("Info", "WindowTitle"))
        settings.Add(settings.SectionLine("Info"), Severity::Warning,
                     "[Info] has no WindowTitle: the pages are captioned \"Install.\"");
    else if (settings.Find("Info", "WindowTitle")->empty())
        settings.Add(settings.KeyLine("Info", "WindowTitle"), Severity::Warning,
                     "WindowTitle is empty: the pages have no caption");
    report.title = setupfiles::DecodeDataText(
        ParsedProfile::Lookup(regular ? &settings.Profile() : nullptr, "Info", "WindowTitle", "Install."));
}

void CheckScript(const std::string& folder, FolderReport& report)
{
    const std::string path = PathIn(folder, "install.dat");
    ProfileReader script(path, report.findings);
    bool exists = false;
    report.stationLogLines = 4;
    if (!IsRegularFile(path, exists)) {
        script.Add(0, exists ? Severity::Error : Severity::Warning,
                   std::string(exists ? "not a regular file" : "there is no install.dat")
                       + ": the station log shows only the four fixed lines");
        return;
    }
    if (!script.Read(path)) {
        if (!script.TooLarge())
            script.Add(0, Severity::Error,
                       "cannot be read as the wizard reads it: the station log shows only the four fixed lines");
        return;
    }

    // The walk itself, as the progress page makes it, on the version of the
    // file read above.
    std::vector<std::string> lines;
    setupfiles::WalkInstallScript(script.Profile(), [&](const std::string& line) { lines.push_back(line); });
    report.entries = lines.size() / 2;
    report.stationLogLines = lines.size() + 4;

    size_t postKeys = 0;
    script.Profile().ForEachKey("POST", [&](std::string_view, size_t) { ++postKeys; });
    if (postKeys == 0) {
        script.Add(script.SectionLine("POST"), Severity::Warning,
                   std::string(script.SectionLine("POST") ? "[POST] is empty" : "there is no [POST] section")
                       + ": the station log shows only the four fixed lines");
    }
    const size_t stop = report.entries + 1;
    const std::string stopKey = "install" + std::to_string(stop);
    const bool stoppedByNone = script.Find("POST", stopKey).has_value();

    std::unordered_set<std::string, FoldedHash, FoldedEqual> named;  // [COMMON] keys the log shows
    for (size_t n = 1; n <= report.entries; ++n) {
        const std::string key = "install" + std::to_string(n);
        const size_t line = script.KeyLine("POST", key);
        const std::string& value = lines[2 * (n - 1)];
        if (value.size() == 4 && value != "none" && FoldedEqual()(value, "none"))
            script.Add(line, Severity::Warning,
                       key + " is " + Quoted(value) + ": only \"none\" in lower case ends the walk, so it is logged");
        const size_t comma = value.find(',');
        const std::string name = comma == std::string::npos ? std::string() : value.substr(0, comma);
        if (comma == std::string::npos)
            script.Add(line, Severity::Note,
                       key + " has no comma: its [COMMON] line is the lookup of the empty name, "
                           + Quoted(lines[2 * n - 1]));
        if (script.KeyLine("COMMON", name)) {
            named.insert(name);
        } else if (comma != std::string::npos) {
            script.Add(line, Severity::Warning,
                       Quoted(name) + " is not a key of [COMMON]: the log shows \"none\" for " + key);
        }
    }

    // Entries the walk never reaches, and keys it never reads.
    script.Profile().ForEachKey("POST", [&](std::string_view key, size_t line) {
        std::string_view digits = key;
        const bool isEntry = digits.size() > 7 && FoldedEqual()(digits.substr(0, 7), "install");
        digits.remove_prefix(isEntry ? 7 : digits.size());
        bool number = !digits.empty();
        for (const char c : digits) number = number && c >= '0' && c <= '9';
        if (!isEntry || !number) {
            script.Add(line, Severity::Note,
                       Quoted(key) + " is not an entry: the walk reads only install1, install2, ...");
        } else if (digits.front() == '0') {
            script.Add(line, Severity::Warning,
                       Quoted(key)
                           + " is never read: entries are numbered install1, install2, ... without leading zeros");
        } else if (digits.size() > 19 || std::stoull(std::string(digits)) > stop) {
            script.Add(line, Severity::Warning,
                       Quoted(key) + " is never reached: the walk "
                           + (stoppedByNone ? "ends at " + stopKey + ", which is \"none\""
                                            : "stops at " + stopKey + ", which is missing"));
        }
    });
    script.Profile().ForEachKey("COMMON", [&](std::string_view key, size_t line) {
        if (!named.count(key)) script.Add(line, Severity::Note, Quoted(key) + " is named by no entry the walk reaches");
    });
}

void CheckText(const std::string& folder, FolderReport& report)
{
    const std::string path = PathIn(folder, "text.dat");
    std::vector<Finding>& findings = report.findings;
    const auto add = [&](size_t line, Severity severity, std::string message) {
        findings.push_back({path, line, severity, std::move(message)});
    };
    bool exists = false;
    if (!IsRegularFile(path, exists)) {
        if (!exists)
            add(0, Severity::Warning,
                "there is no text.dat: the wizard reads it from the current directory, so a user who starts it "
                "from anywhere else than a folder holding one sees \"Cannot open file text.dat.\"");
        else
            add(0, Severity::Error,
                "not a regular file: the information page shows \"Cannot open file text.dat.\" and no text");
        return;
    }
    const std::optional<setupfiles::RegularFile> file = setupfiles::RegularFile::Open(path);
    const std::optional<std::string> bytes = file ? setupfiles::ReadTextFileBytes(*file) : std::nullopt;
    if (!bytes) {
        add(0, Severity::Error, "cannot be read: the information page shows \"Cannot open file text.dat.\"");
        return;
    }
    const std::string text = setupfiles::DecodeTextFile(*bytes, setupfiles::UserWindowsCodePage());
    const size_t length = setupfiles::Utf16Length(text);
    if (length > setupfiles::kTextBoxCapacity) {
        add(0, Severity::Error,
            "more text than the text box takes (" + std::to_string(setupfiles::kTextBoxCapacity)
                + " characters): the information page shows \"Text exceeds memo capacity.\" and no text");
        return;
    }
    const setupfiles::TextEncoding encoding = setupfiles::EncodingMarked(*bytes);
    if (encoding == setupfiles::TextEncoding::NoMark) {
        if (const size_t nul = bytes->find('\0'); nul != std::string::npos) {
            size_t line = 1;
            for (size_t i = 0; i < nul; ++i)
                if ((*bytes)[i] == '\n' || ((*bytes)[i] == '\r' && (i + 1 >= nul || (*bytes)[i + 1] != '\n'))) ++line;
            add(line, Severity::Note, "the text is cut at byte " + std::to_string(nul) + ", where a NUL byte stands");
        }
        std::vector<Finding> encodingFindings;
        ProfileReader(path, encodingFindings).NoteTextEncoding(std::string_view(*bytes).substr(0, bytes->find('\0')));
        findings.insert(findings.end(), encodingFindings.begin(), encodingFindings.end());
    } else {
        add(0, Severity::Note,
            encoding == setupfiles::TextEncoding::Utf8
                ? "UTF-8 with a byte-order mark: read as such, the mark not shown"
                : std::string("UTF-16 (") + (encoding == setupfiles::TextEncoding::Utf16LE ? "little" : "big")
                    + "-endian) with a byte-order mark: read as such, the mark not shown");
    }
}

}  // namespace

FolderReport CheckFolder(const std::string& folder)
{
    FolderReport report;
    // File by file as checked, each from its top, as editors go through them.
    for (void (*check)(const std::string&, FolderReport&) : {CheckSettings, CheckScript, CheckText}) {
        const size_t first = report.findings.size();
        check(folder, report);
        std::stable_sort(report.findings.begin() + static_cast<std::ptrdiff_t>(first), report.findings.end(),
                         [](const Finding& a, const Finding& b) { return a.line < b.line; });
    }
    return report;
}

std::vector<std::string> InstallLog(const std::string& scriptPath, bool station)
{
    std::vector<std::string> log;
    const setupfiles::ProfileFile script(scriptPath);
    log.push_back(std::string(setupfiles::kScriptHeader) + script.FileName());
    log.push_back(std::string(setupfiles::kCopyingFiles));
    if (station) setupfiles::WalkInstallScript(script, [&](const std::string& line) { log.push_back(line); });
    log.push_back(std::string(setupfiles::kUpdatingRegistry));
    log.push_back(std::string(setupfiles::kUpdatingStartMenu));
    for (std::string& line : log) line = setupfiles::DecodeDataText(line);
    return log;
}

}  // namespace setupcheck
