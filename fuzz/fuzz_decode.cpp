// The decoding of the files' text: byte-order marks, UTF-16 in both byte
// orders, odd lengths, lone surrogates, NUL bytes, and the code pages.

#include "fuzz/FuzzCheck.h"
#include "setupfiles/ProfileParser.h"
#include "setupfiles/TextEncoding.h"

#include <cstdint>
#include <string>

// Decodes the same input in two ways and checks what must hold for any bytes: first as profile
// text, where the byte-order mark decides which property applies, then as data text under several
// code pages.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    using setupfiles::TextEncoding;

    const std::string text = setupfiles::DecodeProfileText(bytes);
    const TextEncoding marked = setupfiles::EncodingMarked(bytes);
    switch (marked) {
    case TextEncoding::NoMark:
        fuzz::Require(text == bytes, "unmarked text is unchanged", bytes);
        break;
    case TextEncoding::Utf8:
        fuzz::Require(text == bytes.substr(3), "a UTF-8 mark is dropped", bytes);
        break;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        fuzz::Require(setupfiles::IsValidUtf8(text), "UTF-16 becomes valid UTF-8", bytes);
        // The mark takes two bytes and the division drops an odd last one: 7 bytes hold 2 units,
        // so at most 6 bytes of text. A surrogate pair stays within this, with four bytes for two
        // units.
        fuzz::Require(text.size() <= 3 * ((size - 2) / 2), "at most three bytes per UTF-16 unit", bytes);
        break;
    }

    for (const char* codePage : {"CP1252", "CP1251", "CP932", "CP1258", "NO-SUCH"}) {
        // Fresh for each code page, since the call appends.
        std::string out;
        setupfiles::AppendDataText(out, bytes, codePage);
        fuzz::Require(setupfiles::IsValidUtf8(out), "data text becomes valid UTF-8", bytes);
        if (setupfiles::IsValidUtf8(bytes))
            fuzz::Require(out == bytes, "valid UTF-8 stays as it is", bytes);
        else
            fuzz::Require(!out.empty(), "a text that is not UTF-8 still shows", bytes);
    }
    return 0;
}
