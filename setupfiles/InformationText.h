#pragma once

// InformationText: text.dat, the information page's text: its name, the text
// box's capacity, the one reading of it (open, read, decode, weigh) that the
// page and setupcheck share, and what the wizard says when it cannot show it.

#include "setupfiles/RegularFile.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace setupfiles {

// Read by its bare name, from the current directory.
inline constexpr std::string_view kInformationTextFileName = "text.dat";

// The most text a text box takes, in UTF-16 code units (characters, for text
// without emoji and the like); a larger text is refused whole.
inline constexpr size_t kTextBoxCapacity = 16 * 1024 * 1024;

// The wizard's messages when the text cannot be shown; the error box adds
// the full stop ("Cannot open file text.dat.").
std::string CannotOpenMessage(std::string_view fileName);
inline constexpr std::string_view kOverCapacityMessage = "Text exceeds memo capacity";

// A message as the error box shows it: a full stop added after a last
// character that sorts after one (a letter, a digit, any character beyond
// ASCII), as the toolkit's error box has always done. UTF-8.
std::string ErrorBoxText(std::string_view message);

struct InformationText {
    enum Outcome {
        Shown,
        CannotOpen,  // not a regular file, cannot be opened or read, or refused once open
        OverCapacity,
    };
    Outcome outcome = CannotOpen;
    // The file's bytes as read: up to the first NUL byte where that ends the
    // text, and no more than it takes to know that the text is over the
    // capacity (no encoding takes more than three bytes for one code unit).
    std::string bytes;
    // The text the page shows, in UTF-8, as DecodeTextFile reads the bytes in
    // the user's code page (Shown only).
    std::string text;
};

// A step on the file once it is open and before it is read (the wizard's
// read lease); false refuses the file as one that cannot be opened. What it
// takes, the caller holds until ReadInformationText returns.
using OpenedFileStep = std::function<bool(const RegularFile& file)>;

// The file at path (through RegularFile), read, decoded, and weighed against
// the capacity.
InformationText ReadInformationText(const std::string& path, const OpenedFileStep& opened = {});

}  // namespace setupfiles
