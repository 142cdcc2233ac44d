// text.dat as the information page shows it: decoded by its mark or as data
// text, ending at the first NUL character, each CR LF, lone CR and lone LF
// one line break.

#include "fuzz/FuzzCheck.h"
#include "setupfiles/TextEncoding.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = setupfiles::DecodeTextFile(bytes, "CP1252");

    fuzz::Require(setupfiles::IsValidUtf8(text), "the text is valid UTF-8", bytes);
    fuzz::Require(text.find('\r') == std::string::npos, "no CR is left", bytes);
    fuzz::Require(text.find('\0') == std::string::npos, "the text ends at the first NUL", bytes);
    size_t units = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        units += (b & 0xC0) != 0x80 ? (b >= 0xF0 ? 2 : 1) : 0;
    }
    fuzz::Require(setupfiles::Utf16Length(text) == units, "the text box's length counts UTF-16 units", bytes);

    // Unmarked ASCII: the breaks alone change.
    if (setupfiles::EncodingMarked(bytes) == setupfiles::TextEncoding::NoMark) {
        const std::string shown = bytes.substr(0, bytes.find('\0'));
        bool ascii = true;
        for (const char c : shown) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        if (ascii) {
            std::string expected;
            for (size_t i = 0; i < shown.size(); ++i) {
                if (shown[i] == '\r' && i + 1 < shown.size() && shown[i + 1] == '\n') continue;
                expected += shown[i] == '\r' ? '\n' : shown[i];
            }
            fuzz::Require(text == expected, "each CR LF, lone CR and lone LF is one break", bytes);
        }
    }
    return 0;
}
