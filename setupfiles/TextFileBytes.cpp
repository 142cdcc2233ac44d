/*
 * Gathers a file's chunks into one string and stops early once a NUL ends the text or the byte
 * limit derived from kTextBoxCapacity is passed.
 */
#include "setupfiles/TextFileBytes.h"

#include "setupfiles/TextEncoding.h"

#include <algorithm>
#include <string_view>

namespace setupfiles {

std::optional<std::string> ReadTextFileBytes(const RegularFile& file)
{
    // The 3 added bytes leave room for the longest byte-order mark.
    constexpr size_t kMostBytesRead = 3 * kTextBoxCapacity + 3;
    std::string bytes;
    bytes.reserve(std::min(static_cast<size_t>(file.Identity().size), kMostBytesRead + 1));
    const bool read = file.Read([&](std::string_view chunk) {
        // Keeps up to one byte beyond the limit, which is how an overlong file shows. The
        // subtraction cannot wrap, because reading stops once that byte is in.
        bytes.append(chunk.substr(0, kMostBytesRead + 1 - bytes.size()));
        const TextEncoding encoding = EncodingMarked(bytes);
        // In UTF-16 a zero byte is half of many a character; elsewhere it is NUL.
        const bool wide = encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE;
        if (!wide && chunk.find('\0') != std::string_view::npos) return false;
        return bytes.size() <= kMostBytesRead;
    });
    if (!read) return std::nullopt;
    return bytes;
}

}  // namespace setupfiles
