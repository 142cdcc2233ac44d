#pragma once

// How the data files' text becomes the text on screen. The files are written
// for Windows, often on Windows, in the ANSI code page of their author's
// language; text that is valid UTF-8 is taken as UTF-8, and any other is read
// in the Windows code page of the user's locale. Every piece of data-file
// text that reaches the screen goes through DecodeDataText, so the title,
// the information text and the log can never disagree.

#include "setupfiles/CodePage.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace setupfiles {

bool IsValidUtf8(std::string_view bytes);

// A code point, written in UTF-8 at the end of out.
void AppendUtf8(std::string& out, char32_t cp);

// The Windows ANSI code page for a locale name such as "ru_RU.UTF-8" or
// "pl_PL", as iconv names it ("CP1251", "CP1250"); "CP1252" for a locale
// that names none ("C", "POSIX", "", an unknown language).
std::string WindowsCodePageOf(std::string_view localeName);

// Appends the text of bytes as UTF-8: unchanged when they are valid UTF-8,
// else read in codePage (a byte that means nothing there becomes U+FFFD; a
// code page iconv does not know reads as Windows-1252).
void AppendDataText(std::string& out, std::string_view bytes, const std::string& codePage);
// The same, with the user's code page.
std::string DecodeDataText(std::string_view bytes);

// UTF-16 bytes as UTF-8; an unpaired surrogate becomes U+FFFD and a
// dangling odd byte is dropped.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian);

// The encoding a byte-order mark at the start of a text names.
enum class TextEncoding { NoMark, Utf8, Utf16LE, Utf16BE };
TextEncoding EncodingMarked(std::string_view bytes);
// Its length in bytes: 0, 3 or 2.
size_t MarkLength(TextEncoding encoding);

// A text file's bytes as the text box shows them, in UTF-8: decoded in the
// encoding its mark names (the mark dropped), else by DecodeDataText; the
// text ends at the first NUL character, and every CR LF, lone CR and lone LF
// is one line break ("\n").
std::string DecodeTextFile(std::string_view bytes, const std::string& codePage);

// How many UTF-16 code units a UTF-8 text takes (what a text box holds).
size_t Utf16Length(std::string_view utf8);

}  // namespace setupfiles
