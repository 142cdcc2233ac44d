/*
 * Turns one data file into findings and, where it can be read, into a parsed profile. CheckProfile
 * first rules out a file that is absent, not regular or too large, then reads the bytes, notes
 * their encoding, decodes them and parses the text. During that parse the parser calls
 * ParseFindings back, so warnings about single lines come after those about the encoding.
 */
#include "setupcheck/ProfileCheck.h"

#include "setupcheck/EncodingFindings.h"
#include "setupfiles/RegularFile.h"

#include <sys/stat.h>

namespace setupcheck {
namespace {

using setupfiles::ProfileParseObserver;

// Each line that the wizard reads otherwise than its author may have meant.
class ParseFindings : public ProfileParseObserver {
public:
    // Keeps a reference, so the findings must outlive the observer.
    explicit ParseFindings(FileFindings& findings) : findings_(findings) {}

    void OnSection(size_t line, std::string_view name, bool closed, size_t firstLine) override
    {
        if (!closed)
            findings_.Add(line, Severity::Warning,
                          "the section header has no \"]\": the section's name is the rest of the line, "
                              + Quoted(name));
        // A section's first header has firstLine equal to line. This test stands apart from the
        // one above: a repeated header without its "]" gets both warnings.
        if (firstLine != line)
            findings_.Add(line, Severity::Warning,
                          "[" + std::string(name) + "] appears again: only the section at line "
                              + std::to_string(firstLine) + " counts, and the keys here are ignored");
    }

    void OnKey(size_t line, std::string_view key, std::string_view value, KeyFate fate, size_t firstLine) override
    {
        switch (fate) {
        case KeyFate::Counted:
            // Length is looked at for keys that count, as the others are not used anyway. A value
            // of exactly kMaxValueLength passes without a word.
            if (value.size() > setupfiles::ParsedProfile::kMaxValueLength)
                findings_.Add(line, Severity::Warning,
                              "the value of " + Quoted(key) + " is " + std::to_string(value.size())
                                  + " characters long: the wizard cuts it at "
                                  + std::to_string(setupfiles::ParsedProfile::kMaxValueLength));
            break;
        case KeyFate::NoSectionYet:
            findings_.Add(line, Severity::Warning,
                          Quoted(key) + " stands before the first section: the wizard never reads it");
            break;
        case KeyFate::InRepeatedSection:
            break;  // said once, at the section's header
        case KeyFate::RepeatedKey:
            findings_.Add(line, Severity::Warning,
                          Quoted(key) + " is given again: only the first, at line " + std::to_string(firstLine)
                              + ", counts");
            break;
        }
    }

    void OnIgnored(size_t line, std::string_view, IgnoredWhy why) override
    {
        findings_.Add(line, Severity::Warning,
                      why == IgnoredWhy::LedByNul
                          ? "the line starts with a NUL byte: the wizard loses it"
                          : "the line is neither a section, a key (no \"=\") nor a comment: ignored");
    }

private:
    FileFindings& findings_;
};

}  // namespace

std::optional<setupfiles::ParsedProfile> CheckProfile(FileFindings& findings, const std::string& unread)
{
    struct stat st {};
    if (::stat(findings.File().c_str(), &st) != 0) {
        const std::string& path = findings.File();
        // For a bare name rfind gives npos, and npos + 1 wraps to 0, so the whole name is shown.
        findings.Add(0, Severity::Warning, "there is no " + path.substr(path.rfind('/') + 1) + ": " + unread);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        findings.Add(0, Severity::Error, "not a regular file: " + unread);
        return std::nullopt;
    }

    const std::optional<setupfiles::RegularFile> file = setupfiles::RegularFile::Open(findings.File());
    // A file that did not open skips this test and is reported below as unreadable.
    if (file && file->Identity().size > kLargestProfileChecked) {
        // The shift rounds down to whole MiB.
        findings.Add(0, Severity::Error,
                     "the file is " + std::to_string(file->Identity().size >> 20)
                         + " MiB long, more than a data file holds: not checked; the wizard would read it whole");
        return std::nullopt;
    }
    std::string bytes;
    // False both when the file did not open and when Read fails; bytes gathered by then are
    // dropped rather than parsed as if whole.
    const bool read = file && file->Read([&](std::string_view chunk) {
        bytes.append(chunk);
        return true;
    });
    if (!read) {
        findings.Add(0, Severity::Error, "cannot be read as the wizard reads it: " + unread);
        return std::nullopt;
    }

    // Has to come before the parse, which moves bytes away.
    NoteProfileEncoding(bytes, findings);
    ParseFindings parseFindings(findings);
    return setupfiles::ParsedProfile::Parse(setupfiles::DecodeProfileText(std::move(bytes)), &parseFindings);
}

}  // namespace setupcheck
