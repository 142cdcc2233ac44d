/*
 * Tells from a file's bytes which encoding its text will be read in, and adds what it learns as
 * findings. Both entry points look for a byte-order mark first. Text without one goes to a shared
 * check, which tells UTF-8, text in the locale's code page and a mix of the two apart, and stays
 * silent on plain ASCII. The profile check sends UTF-8 text with a mark there too, while the text
 * file check leaves it at the mark.
 */
#include "setupcheck/EncodingFindings.h"

#include "setupfiles/TextEncoding.h"

#include <string>

namespace setupcheck {
namespace {

using setupfiles::TextEncoding;

bool IsAscii(std::string_view text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// Text without a mark is read piece by piece as UTF-8 where it is, else in the
// code page of the user's locale: say which lines are which.
void NoteUnmarkedText(std::string_view bytes, FileFindings& findings)
{
    if (setupfiles::IsValidUtf8(bytes)) {
        if (!IsAscii(bytes)) findings.Add(0, Severity::Note, "UTF-8: read as UTF-8");
        return;
    }
    // Lines count from 1, so 0 can stand for "no such line yet".
    size_t firstUtf8 = 0, firstOther = 0, line = 1;
    // The loop leaves by the break below: start never passes the end, and a file that ends in a
    // line break gets one last, empty line.
    for (size_t start = 0; start <= bytes.size(); ++line) {
        size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = bytes.size();
        const std::string_view text = bytes.substr(start, end - start);
        if (!IsAscii(text)) {
            if (setupfiles::IsValidUtf8(text)) {
                if (!firstUtf8) firstUtf8 = line;
            } else if (!firstOther) {
                firstOther = line;
            }
        }
        if (end == bytes.size()) break;
        start = end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    const std::string windows = "Windows-" + setupfiles::UserWindowsCodePage().substr(2);
    if (firstUtf8 && firstOther)
        findings.Add(firstOther, Severity::Warning,
                     "not UTF-8, though line " + std::to_string(firstUtf8) + " is: this text reads as " + windows
                         + " (the code page of the user's locale), the UTF-8 text as UTF-8; save the file in one "
                           "encoding");
    else if (firstOther)
        findings.Add(firstOther, Severity::Note,
                     "not UTF-8: the wizard reads the text as " + windows + ", the code page of the user's locale");
}

std::string Utf16Name(TextEncoding encoding)
{
    return std::string("UTF-16 (") + (encoding == TextEncoding::Utf16LE ? "little" : "big") + "-endian)";
}

}  // namespace

void NoteProfileEncoding(std::string_view bytes, FileFindings& findings)
{
    const TextEncoding encoding = setupfiles::EncodingMarked(bytes);
    switch (encoding) {
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        findings.Add(0, Severity::Note, Utf16Name(encoding) + " with a byte-order mark: read as such");
        return;
    case TextEncoding::Utf8:
        findings.Add(0, Severity::Note, "UTF-8 with a byte-order mark: the mark is skipped");
        break;
    case TextEncoding::NoMark:
        break;
    }
    // Marked UTF-8 that holds more than ASCII thus gets two findings, one for the mark and one for
    // the text.
    NoteUnmarkedText(bytes.substr(setupfiles::MarkLength(encoding)), findings);
}

void NoteTextFileEncoding(std::string_view bytes, FileFindings& findings)
{
    const TextEncoding encoding = setupfiles::EncodingMarked(bytes);
    switch (encoding) {
    case TextEncoding::NoMark:
        // Without a NUL, find gives npos and substr keeps the whole text.
        NoteUnmarkedText(bytes.substr(0, bytes.find('\0')), findings);
        return;
    case TextEncoding::Utf8:
        findings.Add(0, Severity::Note, "UTF-8 with a byte-order mark: read as such, the mark not shown");
        return;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        findings.Add(0, Severity::Note,
                     Utf16Name(encoding) + " with a byte-order mark: read as such, the mark not shown");
        return;
    }
}

}  // namespace setupcheck
