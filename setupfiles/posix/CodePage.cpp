/*
 * Decodes code-page text to UTF-8 through iconv and picks the user's code page from the
 * environment. AppendInCodePage gets a converter from a cache private to the thread, then feeds it
 * the bytes; a name iconv refuses makes it return false with out untouched, so the caller can
 * still fall back.
 */
#include "setupfiles/CodePage.h"

#include "setupfiles/TextEncoding.h"

#include <iconv.h>

#include <cerrno>
#include <cstdlib>
#include <map>
#include <memory>

namespace setupfiles {
namespace {

class Converter {
public:
    explicit Converter(const std::string& codePage) : codePage_(codePage), cd_(iconv_open("UTF-8", codePage.c_str())) {}
    ~Converter()
    {
        // iconv_open's failure value is no descriptor and must not reach iconv_close.
        if (usable()) iconv_close(cd_);
    }
    // A copy would close the same descriptor twice.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    const std::string& codePage() const { return codePage_; }
    bool usable() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    void Append(std::string& out, std::string_view bytes)
    {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // a fresh start
        char* in = const_cast<char*>(bytes.data());
        size_t inLeft = bytes.size();
        char buffer[4096];
        while (inLeft > 0) {
            char* dst = buffer;
            size_t outLeft = sizeof buffer;
            const size_t done = iconv(cd_, &in, &inLeft, &dst, &outLeft);
            out.append(buffer, static_cast<size_t>(dst - buffer));
            // E2BIG only means that buffer is full: iconv has advanced in and inLeft, so the next
            // round carries on with an empty buffer. For A, 0x98, B in a code page without 0x98, A
            // is written first, then the mark, then B.
            if (done != static_cast<size_t>(-1) || errno == E2BIG) continue;
            // A byte that means nothing in this code page, or a sequence cut
            // short at the end: mark it and go on after it.
            out += kReplacementCharacter;
            ++in;
            --inLeft;
        }
        // Some converters hold back a character that may combine with the next one; this call
        // without input writes it out.
        char* dst = buffer;
        size_t outLeft = sizeof buffer;
        iconv(cd_, nullptr, nullptr, &dst, &outLeft);
        out.append(buffer, static_cast<size_t>(dst - buffer));
    }

private:
    std::string codePage_;
    iconv_t cd_;
};

Converter& ConverterFor(const std::string& codePage)
{
    // Kept open: opening one reads the system's converter tables, and the log
    // decodes line by line.
    thread_local std::map<std::string, std::unique_ptr<Converter>, std::less<>> converters;
    // An unusable converter is kept too, so an unknown name is tried once per thread.
    auto& converter = converters[codePage];
    if (!converter) converter = std::make_unique<Converter>(codePage);
    return *converter;
}

}  // namespace

bool AppendInCodePage(std::string& out, std::string_view bytes, const std::string& codePage)
{
    Converter& converter = ConverterFor(codePage);
    if (!converter.usable()) return false;
    converter.Append(out, bytes);
    return true;
}

std::string UserWindowsCodePage()
{
    // The first variable that is set and not empty decides: LC_ALL=C wins over LANG=ru_RU.UTF-8
    // and gives CP1252, while an empty LC_ALL is passed over.
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return WindowsCodePageOf(value);
    }
    return WindowsCodePageOf("");
}

}  // namespace setupfiles
